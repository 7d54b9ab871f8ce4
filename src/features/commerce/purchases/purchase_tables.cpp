/*
 * Checks the rows of the coin purchase, experience bottle, gold VIP and chest shop tables. Each
 * AfterRead sets bounds through a RowCheck and returns what Done gives, changing nothing in the
 * row. Prices may be 0 throughout.
 */
#include "features/commerce/purchases/purchase_tables.h"

#include "framework/tables/row_check.h"

namespace corvanth {
namespace {

// A reward that names an item gives at least one of it.
RowCheck& CheckReward(RowCheck& check, const ItemDataWrapper& reward) {
  // Item 0 stands for no reward, so it passes with any number. The check is handed back so that
  // the caller can go on to Done.
  return check.That(reward.item_id == 0 || reward.num >= 1,
                    "reward_item: names an item, gives none");
}

}  // namespace

Result<> VipBuyCountRow::AfterRead() const {
  return RowCheck().AtLeast("vip_level", vip_level, 0).AtLeast("count", count, 0).Done();
}

Result<> BuyCoinCostRow::AfterRead() const {
  return RowCheck().AtLeast("buycount", buycount, 1).AtLeast("costgold", costgold, 0).Done();
}

Result<> BuyCoinRewardRow::AfterRead() const {
  return RowCheck()
      .AtLeast("level", level, 1)
      .AtLeast("coin", coin, 0)
      .AtLeast("yuanli", yuanli, 0)
      .AtLeast("xianhun", xianhun, 0)
      .Done();
}

Result<> BottleLevelRow::AfterRead() const {
  // Equal bounds make a band of one level: 60 to 60 passes, 61 to 60 fails.
  return RowCheck()
      .AtLeast("lv_idx", lv_idx, 0)
      .That(min_lv <= max_lv, "min_lv: above max_lv")
      .Done();
}

Result<> BottleItemRow::AfterRead() const {
  return RowCheck().AtLeast("seq", seq, 1).AtLeast("cost_exp", cost_exp, 0).Done();
}

Result<> GoldVipActiveRow::AfterRead() const {
  RowCheck check;
  check.AtLeast("need_gold", need_gold, 0).AtLeast("continue_days", continue_days, 1);
  for (const auto& [index, reward] : reward_item) {
    check.AtLeast("reward_item", index, 0);
    CheckReward(check, reward);
  }
  return check.Done();
}

Result<> GoldVipShopRow::AfterRead() const {
  RowCheck check;
  // A limit_times of 0 has to pass, since it means no limit.
  check.AtLeast("seq", seq, 0)
      .Range("consume_type", consume_type, kFirstConsumeType, kLastConsumeType)
      .AtLeast("consume_val", consume_val, 0)
      .AtLeast("limit_times", limit_times, 0);
  return CheckReward(check, reward_item).Done();
}

Result<> GoldVipItemConvertRow::AfterRead() const {
  RowCheck check;
  check.AtLeast("need_gold", need_gold, 0).AtLeast("need_stuff_count", need_stuff_count, 0);
  return CheckReward(check, reward_item).Done();
}

Result<> GoldVipGoldConvertRow::AfterRead() const {
  // The gold given must be positive, but each price may be 0, so an exchange can be paid in one
  // currency alone.
  return RowCheck()
      .AtLeast("gold_num", gold_num, 1)
      .AtLeast("need_gold", need_gold, 0)
      .AtLeast("need_goldbind", need_goldbind, 0)
      .Done();
}

Result<> JlChestModeRow::AfterRead() const {
  // A purchase makes at least one draw; the 0 allowed for the other fields leaves room for no gold
  // price, material or wait.
  return RowCheck()
      .AtLeast("count", count, 1)
      .AtLeast("cost_gold", cost_gold, 0)
      .AtLeast("stuff_num", stuff_num, 0)
      .AtLeast("free_cd", free_cd, 0)
      .Done();
}

}  // namespace corvanth
