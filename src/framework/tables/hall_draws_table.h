#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/tables/server_activity_tables.h"
#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The draws' sheets of the random activities' table: the crazy-high points, the online lottery and
// the lucky stars, as the hall's pages show them and the practice server draws them.

namespace corvanth {

// A task that earns crazy-high points.
struct CrazyHighTaskRow {
  int seq = 0;  // Its count's place in the record; 12 is the daily task chain.
  std::string description;
  int reward_high_count = 0;
  int allow_count = 0;
  std::string open_param;  // The router text of the window where it is done.
  FIELDS(seq, description, reward_high_count, allow_count, open_param)
};

// A reward bought with crazy-high points.
struct CrazyHighRewardRow {
  int index = 0;  // From 1; fetched bit index - 1, and sent as index - 1.
  int64_t exchange_high_count = 0;
  std::vector<ItemDataWrapper> exchange_item;
  FIELDS(index, exchange_high_count, exchange_item)
};

// A prize of the online lottery's ring, by its slot from 1.
struct DailyOnlineLotteryPoolRow {
  int seq = 0;
  ItemDataWrapper reward_item;
  FIELDS(seq, reward_item)
};

// A prize of the lucky stars, by its cell from 1 in sheet order.
struct LuckyDrawRow {
  int seq = 0;
  ItemDataWrapper reward_item;
  FIELDS(seq, reward_item)
};

struct HallDrawsTable {
  static constexpr TableName kTable{.name = "randactivityconfig_auto", .partial = true};
  std::vector<CrazyHighTaskRow> crazy_high_task;
  std::vector<CrazyHighRewardRow> crazy_high_reward;
  std::vector<DailyOnlineLotteryRow> daily_online_lottery;  // Steps, by ascending minutes.
  std::vector<DailyOnlineLotteryPoolRow> daily_online_lottery_pool;
  std::vector<LuckyDrawRow> lucky_draw;
  FIELDS(crazy_high_task, crazy_high_reward, daily_online_lottery, daily_online_lottery_pool,
         lucky_draw)
};

}  // namespace corvanth
