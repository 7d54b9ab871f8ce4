/*
 * Reads the offer's figures from the first row of the recharge reward table's `other` list; the
 * price, the reward and the shown items are derived from that row, or from a default one when the
 * list is empty.
 */
#include "features/commerce/baiyuan_gift/baiyuan_gift_data.h"

#include "base/maths.h"
#include "player/items/item_catalogue.h"

namespace corvanth {

BaiYuanGiftRow BaiYuanGiftData::GetBaiYuanGiftCfg() const {
  return table_->other.empty() ? BaiYuanGiftRow{} : table_->other.front();
}

int BaiYuanGiftData::GetPayMoney() const {
  const int64_t gold = GetRechargeMoney();
  return gold > 0 ? ClampToInt(gold / COMMON_CONSTS::RECHARGE_SCALE) : 0;
}

std::vector<ItemDataWrapper> BaiYuanGiftData::GetShownItems() const {
  std::vector<ItemDataWrapper> items =
      ItemCatalogue::GetItemListInGift(GetRechargeReward().item_id);
  if (items.size() > kShownItems) items.resize(kShownItems);
  return items;
}

}  // namespace corvanth
