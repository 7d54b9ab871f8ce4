#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The merged-server celebration's table, of combineserveractivity_auto: what its pages show, and
// what the practice server sells, draws and gives.

namespace corvanth {

// When a sub-activity of the merged server's celebration ends.
struct CombineActTimeRow {
  int sub_type = 0;  // A CSActSubType.
  std::string name;
  int end_day = 1;      // 1: the day of the merge.
  int end_time = 2400;  // HHMM, local; 2400 is the midnight that ends the day.
  int is_open = 1;
  FIELDS(sub_type, name, end_day, end_time, is_open)
};

// The celebration's settings.
struct CombineOtherRow {
  int cloud_buy_cost_gold = 0;    // Gold a share of the lucky buy.
  int cloud_buy_limit_time = 0;   // Seconds.
  int cloud_buy_total_times = 0;  // Shares of a batch, for the whole server.
  int double_exp_need_level = 0;
  int first_recharge_draw_times = 0;
  int login_gift_need_level = 0;  // The least level that fetches a login gift.
  std::optional<ItemDataWrapper> gcz_chengzhu_reward;
  std::optional<ItemDataWrapper> gcz_camp_reward;
  std::optional<ItemDataWrapper> xmz_mengzhu_reward;
  std::optional<ItemDataWrapper> xmz_camp_reward;
  FIELDS(cloud_buy_cost_gold, cloud_buy_limit_time, cloud_buy_total_times, double_exp_need_level,
         first_recharge_draw_times, login_gift_need_level, gcz_chengzhu_reward, gcz_camp_reward,
         xmz_mengzhu_reward, xmz_camp_reward)
};

// A row of the sheets whose reward is a list: the login gifts, the consumption tiers, the
// recharge ranking's brackets, the panic buying and the group buy. Each sheet reads its own
// columns; `seq` names the row's bit in its flag word.
struct CombineRewardRow {
  int seq = 0;
  int combine_days = 0;           // Login gift: its merged day, from 1.
  int64_t need_consume_gold = 0;  // Consumption.
  int min_chongzhi = 0;           // Ranking: the least top-up that qualifies.
  int min_rank = 1;               // Ranking: the bracket's places.
  int max_rank = 1;
  int opengame_day = 0;  // Panic buying.
  int batch = 0;
  int combine_server_day = 0;  // Group buy and day-bound consumption.
  int groupbuy_active_need_person = 0;
  int64_t gold_price = 0;                    // Panic buying: gold a piece.
  int limit = 1;                             // Panic buying: pieces a role.
  std::vector<ItemDataWrapper> reward_item;  // Keyed from 0.
  FIELDS(seq, combine_days, need_consume_gold, min_chongzhi, min_rank, max_rank, opengame_day,
         batch, combine_server_day, groupbuy_active_need_person, gold_price, limit, reward_item)
};

// A row of the sheets whose reward is one item: the recharge draw's prizes, the word collection,
// the guild battles, the exchange and the lucky roll.
struct CombineItemRow {
  int seq = 0;
  int type = 0;       // Guild battles: the grade that the row rewards.
  int item_id_1 = 0;  // Word collection: the items handed in, 0 for an empty slot.
  int item_id_2 = 0;
  int item_id_3 = 0;
  int item_id_4 = 0;
  int item_id_5 = 0;
  int item_id_6 = 0;
  ItemDataWrapper reward_item;
  FIELDS(seq, type, item_id_1, item_id_2, item_id_3, item_id_4, item_id_5, item_id_6, reward_item)

  std::vector<int> HandedIn() const {
    std::vector<int> ids;
    for (const int id : {item_id_1, item_id_2, item_id_3, item_id_4, item_id_5, item_id_6}) {
      if (id != 0) ids.push_back(id);
    }
    return ids;
  }
};

// A prize of the lucky buy, for one batch on the server days up to opengame_day.
struct CloudBuyRow {
  int opengame_day = 0;
  int batch = 0;
  int seq = 0;  // Its place on the wheel, from 0.
  ItemDataWrapper reward_item;
  FIELDS(opengame_day, batch, seq, reward_item)
};

// The ranking rewards of a sub-activity, one item for each of the first places.
struct CombineRankRewardRow {
  int sub_type = 0;
  int rank_limit = 0;
  std::optional<ItemDataWrapper> reward_item_1;
  std::optional<ItemDataWrapper> reward_item_2;
  std::optional<ItemDataWrapper> reward_item_3;
  FIELDS(sub_type, rank_limit, reward_item_1, reward_item_2, reward_item_3)
};

// The lucky buy's share count of a VIP level.
struct CloudBuyTimesRow {
  int vip_level = 0;
  int buy_times = 0;
  FIELDS(vip_level, buy_times)
};

// When a panic-buy batch comes on sale: HHMM of the server's day.
struct PanicBuyFlushRow {
  int batch = 0;
  int flush_time = 0;
  FIELDS(batch, flush_time)
};

// The merged-server celebration's table. A client activity row names its sub-activity's sheet in
// `big_type`; only the names below are sheets, and no other name reaches the store.
struct CombineActivityTable {
  static constexpr TableName kTable{.name = "combineserveractivity_auto", .partial = true};
  std::vector<CombineOtherRow> other;
  std::vector<CombineActTimeRow> activity_time;
  std::vector<CombineRewardRow> login_gift;
  std::vector<CombineRewardRow> total_consume;
  std::vector<CombineRewardRow> recharge_rank;
  std::vector<CombineRewardRow> panic_buy;
  std::vector<CombineRewardRow> csa_firstchongzhi_groupbuy;
  std::vector<CombineItemRow> recharge_chou;
  std::vector<CombineItemRow> collect_word;
  std::vector<CombineItemRow> guild_battle1;
  std::vector<CombineItemRow> guild_battle2;
  std::vector<CombineItemRow> combine_server_convert;
  std::vector<CombineItemRow> roll_cfg;
  std::vector<CombineRankRewardRow> rank_reward;
  std::vector<CloudBuyTimesRow> cloud_buy_times;
  std::vector<CloudBuyRow> cloud_buy_item;   // The lucky buy's wheel.
  std::vector<CloudBuyRow> cloud_buy_flush;  // The top prize of each batch.
  std::vector<PanicBuyFlushRow> panic_buy_flush;
  FIELDS(other, activity_time, login_gift, total_consume, recharge_rank, panic_buy,
         csa_firstchongzhi_groupbuy, recharge_chou, collect_word, guild_battle1, guild_battle2,
         combine_server_convert, roll_cfg, rank_reward, cloud_buy_times, cloud_buy_item,
         cloud_buy_flush, panic_buy_flush)

  // Null for a name that is no sheet of that form.
  const std::vector<CombineRewardRow>* RewardSheet(std::string_view name) const {
    if (name == "login_gift") return &login_gift;
    if (name == "total_consume") return &total_consume;
    if (name == "recharge_rank") return &recharge_rank;
    if (name == "panic_buy") return &panic_buy;
    return nullptr;
  }
  const std::vector<CombineItemRow>* ItemSheet(std::string_view name) const {
    if (name == "recharge_chou") return &recharge_chou;
    if (name == "collect_word") return &collect_word;
    if (name == "guild_battle1") return &guild_battle1;
    if (name == "guild_battle2") return &guild_battle2;
    return nullptr;
  }
};

// The celebration's table as iPhones and iPads read it. Its rows read as the plain table's; only
// some default rows were chosen differently.
struct CombineActivityIosTable : CombineActivityTable {
  static constexpr TableName kTable{.name = "combineserveractivity_ios_auto", .partial = true};
};

}  // namespace corvanth
