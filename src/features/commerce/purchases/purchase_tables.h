#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

namespace corvanth {

// ---- dailybuycoinconfig_auto: coin bought with gold each day ----

struct BuyCoinOtherRow {
  int limit_level = 0;
  int fune_item_id = 0;
  FIELDS(limit_level, fune_item_id)
};

// Purchases allowed a day at a VIP level.
struct VipBuyCountRow {
  int vip_level = 0;
  int count = 0;
  FIELDS(vip_level, count)

  Result<> AfterRead() const;
};

// The gold price of the day's n-th purchase.
struct BuyCoinCostRow {
  int buycount = 0;
  int64_t costgold = 0;
  FIELDS(buycount, costgold)

  Result<> AfterRead() const;
};

// What one purchase gives at a role level.
struct BuyCoinRewardRow {
  int level = 0;
  int64_t coin = 0;
  int64_t yuanli = 0;
  int64_t xianhun = 0;
  FIELDS(level, coin, yuanli, xianhun)

  Result<> AfterRead() const;
};

struct DailyBuyCoinTable {
  static constexpr TableName kTable{.name = "dailybuycoinconfig_auto", .partial = true};
  BuyCoinOtherRow other;
  std::vector<VipBuyCountRow> vip_level_buy_count;
  std::vector<BuyCoinCostRow> buy_coin_cost;
  std::vector<BuyCoinRewardRow> buy_coin_reward;
  FIELDS(other, vip_level_buy_count, buy_coin_cost, buy_coin_reward)
};

// ---- expbottle_auto: experience bottles ----

struct BottleLevelRow {
  int lv_idx = 0;
  int min_lv = 0;
  int max_lv = 0;
  int transform_maxcount = 0;
  int use_maxcount = 0;
  FIELDS(lv_idx, min_lv, max_lv, transform_maxcount, use_maxcount)

  Result<> AfterRead() const;
};

struct BottleItemRow {
  int seq = 0;
  int need_lv = 0;
  int bottle_itemid = 0;
  int64_t cost_exp = 0;
  FIELDS(seq, need_lv, bottle_itemid, cost_exp)

  Result<> AfterRead() const;
};

struct ExpBottleTable {
  static constexpr TableName kTable{"expbottle_auto"};
  std::vector<BottleLevelRow> bottle_lv_list;
  std::vector<BottleItemRow> bottle_item_list;
  FIELDS(bottle_lv_list, bottle_item_list)
};

// ---- goldvip_auto: the gold VIP ----

struct GoldVipActiveRow {
  int need_level = 0;
  int64_t need_gold = 0;
  int continue_days = 0;
  int64_t active_convert_gold = 0;
  int convert_rate = 0;
  int add_count = 0;
  int param1 = 0;
  int param2 = 0;
  std::map<int, ItemDataWrapper> reward_item;  // From 0.
  FIELDS(need_level, need_gold, continue_days, active_convert_gold, convert_rate, add_count, param1,
         param2, reward_item)

  Result<> AfterRead() const;
};

// A ware of the gold VIP's shop; `limit_times` 0 has no limit.
struct GoldVipShopRow {
  static constexpr int kFirstConsumeType = 1;
  static constexpr int kLastConsumeType = 2;

  int seq = 0;
  int consume_type = 0;
  int64_t consume_val = 0;
  int limit_times = 0;
  ItemDataWrapper reward_item;
  FIELDS(seq, consume_type, consume_val, limit_times, reward_item)

  Result<> AfterRead() const;
};

// An advancement pill for gold and material.
struct GoldVipItemConvertRow {
  int seq = 0;
  std::string item_name;
  int64_t need_gold = 0;
  int need_stuff_id = 0;
  int need_stuff_count = 0;
  ItemDataWrapper reward_item;
  FIELDS(seq, item_name, need_gold, need_stuff_id, need_stuff_count, reward_item)

  Result<> AfterRead() const;
};

// Gold for bound gold.
struct GoldVipGoldConvertRow {
  int seq = 0;
  int64_t gold_num = 0;
  int64_t need_gold = 0;
  int64_t need_goldbind = 0;
  FIELDS(seq, gold_num, need_gold, need_goldbind)

  Result<> AfterRead() const;
};

struct GoldVipTable {
  static constexpr TableName kTable{"goldvip_auto"};
  GoldVipActiveRow goldvip_active;
  std::vector<GoldVipShopRow> goldvip_shop;
  std::vector<GoldVipItemConvertRow> item_convert;
  std::vector<GoldVipGoldConvertRow> gold_convert;
  FIELDS(goldvip_active, goldvip_shop, item_convert, gold_convert)
};

// ---- jlchestshop_auto: the sprite chest shop ----

struct JlChestOtherRow {
  int free_1_times_per_day = 0;
  int jlshow_left = 0;
  int jlshow_right = 0;
  int first_buy_hit_jinglingid_1 = 0;
  int first_buy_hit_jinglingid_2 = 0;
  int first_buy_hit_jinglingid_3 = 0;
  int first_buy_hit_jinglingid_4 = 0;
  FIELDS(free_1_times_per_day, jlshow_left, jlshow_right, first_buy_hit_jinglingid_1,
         first_buy_hit_jinglingid_2, first_buy_hit_jinglingid_3, first_buy_hit_jinglingid_4)
};

// A draw mode: how many draws one purchase makes, its price, and its free purchases.
struct JlChestModeRow {
  int mode = 0;
  int count = 0;
  int64_t cost_gold = 0;
  int stuff_id = 0;
  int stuff_num = 0;
  int free_daytimes = 0;
  int free_cd = 0;  // Seconds.
  int free_buy_timegap = 0;
  int rare_item_id = 0;  // 0 for none.
  FIELDS(mode, count, cost_gold, stuff_id, stuff_num, free_daytimes, free_cd, free_buy_timegap,
         rare_item_id)

  Result<> AfterRead() const;
};

struct JlChestRareRow {
  int display_index = 0;
  int rare_item_id = 0;
  FIELDS(display_index, rare_item_id)
};

struct JlChestItemRow {
  int item_id = 0;
  int is_zhengui = 0;  // 1 is shown as precious.
  FIELDS(item_id, is_zhengui)
};

struct JlChestShopTable {
  static constexpr TableName kTable{"jlchestshop_auto"};
  JlChestOtherRow other;
  std::vector<JlChestModeRow> mode;
  std::map<int, JlChestRareRow> rare_item_list;  // By display place.
  std::map<int, JlChestItemRow> item_list;       // By item id.
  FIELDS(other, mode, rare_item_list, item_list)
};

}  // namespace corvanth
