/*
 * Reads the purchase tables through Get and checks them from two sides. Two tests compare sampled
 * cells, keys and row counts with the values the game relies on, so a change to those rows has to
 * be matched here. The third feeds in small damaged sheets and expects the offending row to be
 * dropped with a message that names its field, while valid rows beside it stay.
 */
#include <gmock/gmock.h>

#include "features/commerce/purchases/purchase_tables.h"
#include "support/table_fixture.h"

namespace corvanth {
namespace {

using PurchaseTablesTest = TableTest;

TEST_F(PurchaseTablesTest, CountsPricesAndBottlesReadTheirDefaultCells) {
  const auto coin = Get<DailyBuyCoinTable>();
  EXPECT_EQ(coin->other.limit_level, 47);
  // Asserted rather than expected, because the lines below index into the rows and a short table
  // would be read past its end. At both sampled places the index equals the VIP level.
  ASSERT_EQ(coin->vip_level_buy_count.size(), 11U);
  EXPECT_EQ(coin->vip_level_buy_count[1].vip_level, 1);
  EXPECT_EQ(coin->vip_level_buy_count[1].count, 10);
  EXPECT_EQ(coin->vip_level_buy_count[5].vip_level, 5);
  EXPECT_EQ(coin->vip_level_buy_count[5].count, 100);
  EXPECT_EQ(coin->buy_coin_cost[0].buycount, 1);
  EXPECT_EQ(coin->buy_coin_cost[0].costgold, 2);
  EXPECT_EQ(coin->buy_coin_cost.size(), 42U);
  EXPECT_EQ(coin->buy_coin_cost.back().costgold, 20);

  const auto bottles = Get<ExpBottleTable>();
  EXPECT_EQ(bottles->bottle_lv_list[5].lv_idx, 5);
  EXPECT_EQ(bottles->bottle_lv_list[5].min_lv, 1905);
  // The two lists number their rows differently: at index 5 lv_idx is 5, counted from 0, while seq
  // is 6, counted from 1.
  EXPECT_EQ(bottles->bottle_item_list[5].seq, 6);
  EXPECT_EQ(bottles->bottle_item_list[5].need_lv, 1905);
}

TEST_F(PurchaseTablesTest, TheGoldVipAndTheChestShopKeepTheirKeysAndDefaultRewards) {
  const auto vip = Get<GoldVipTable>();
  EXPECT_EQ(vip->goldvip_active.need_gold, 588);
  ASSERT_TRUE(vip->goldvip_active.reward_item.contains(0)) << "the rewards count from 0";
  EXPECT_EQ(vip->goldvip_active.reward_item.at(0).item_id, 22000);
  ASSERT_EQ(vip->goldvip_shop.size(), 10U);
  const ItemDataWrapper& reward = vip->goldvip_shop[5].reward_item;
  EXPECT_EQ(reward.item_id, 22000);
  EXPECT_EQ(reward.num, 1);
  EXPECT_EQ(reward.is_bind, 1);
  EXPECT_EQ(vip->goldvip_shop[9].consume_val, 1666);
  EXPECT_EQ(vip->item_convert[3].item_name, "Wing Advancement Pill");
  EXPECT_EQ(vip->gold_convert[1].seq, 1);
  EXPECT_EQ(vip->gold_convert[1].need_goldbind, 15);

  const auto chest = Get<JlChestShopTable>();
  EXPECT_EQ(chest->mode[1].count, 10);
  EXPECT_EQ(chest->mode[0].free_cd, 3600);
  // The keys here run from 1, so at(8) finds the last of eight entries; a list counted from 0
  // would end at 7.
  ASSERT_EQ(chest->rare_item_list.size(), 8U);
  EXPECT_EQ(chest->rare_item_list.at(1).display_index, 1);
  EXPECT_EQ(chest->rare_item_list.at(8).rare_item_id, 22000);
  EXPECT_EQ(chest->item_list.at(22000).is_zhengui, 1);
}

TEST_F(PurchaseTablesTest, ANegativePriceOrAnUnknownPriceKindIsLeftOut) {
  // Each lambda calls Get when it runs instead of holding a table, so it counts the rows present
  // at that moment.
  const auto costs = [] { return Get<DailyBuyCoinTable>()->buy_coin_cost.size(); };
  const auto bands = [] { return Get<ExpBottleTable>()->bottle_lv_list.size(); };
  const auto wares = [] { return Get<GoldVipTable>()->goldvip_shop.size(); };
  const auto modes = [] { return Get<JlChestShopTable>()->mode.size(); };
  // A case holds the table, its damaged text, the message expected, the row counter and the number
  // of rows that remain. In the first, costgold -2 is refused and 4 is kept, which leaves 1; in
  // the second the only row has min_lv 1911 over max_lv 1910, which leaves 0.
  const DamagedSheet cases[] = {
      {DailyBuyCoinTable::kTable,
       R"({"buy_coin_cost": [{"buycount": 1, "costgold": -2}, {"buycount": 2, "costgold": 4}]})",
       "costgold: -2 is below 0", costs, 1},
      {ExpBottleTable::kTable,
       R"({"bottle_lv_list": [{"lv_idx": 0, "min_lv": 1911, "max_lv": 1910}]})",
       "min_lv: above max_lv", bands, 0},
      {GoldVipTable::kTable,
       R"({"goldvip_shop": [{"seq": 0, "consume_type": 3}, {"seq": 1, "consume_type": 2}]})",
       "consume_type: 3 is not within 1 to 2", wares, 1},
      {GoldVipTable::kTable,
       R"({"goldvip_shop": [{"seq": 0, "consume_type": 1, "reward_item": {"item_id": 7}}]})",
       "reward_item: names an item, gives none", wares, 0},
      {JlChestShopTable::kTable, R"({"mode": [{"mode": 1, "count": 0}, {"mode": 2, "count": 10}]})",
       "count: 0 is below 1", modes, 1},
  };
  ExpectLeftOut(cases);
}

}  // namespace
}  // namespace corvanth
