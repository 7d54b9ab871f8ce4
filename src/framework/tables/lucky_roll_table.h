#pragma once

#include <cstdint>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The lucky roll's sheets of the random activities' table, as its window shows them and the
// practice server rolls them.

namespace corvanth {

// A cell of the lucky wheel, in wheel order.
struct LuckyRollCellRow {
  int seq = 0;          // From 0; the roll result names the cell by it.
  int reward_type = 0;  // A LuckyRollRewardType.
  ItemDataWrapper reward_item;
  int gold_percent = 0;  // The pool's share that a gold cell pays.
  FIELDS(seq, reward_type, reward_item, gold_percent)
};

// The random activities' shared row of single values, as far as the lucky roll reads it.
struct LuckyRollOtherRow {
  int64_t lucky_roll_unit_roll_consume_gold = 0;  // One roll; ten cost ten times as much.
  int lucky_roll_extra_reward_need_times = 0;
  FIELDS(lucky_roll_unit_roll_consume_gold, lucky_roll_extra_reward_need_times)
};

struct LuckyRollTable {
  static constexpr TableName kTable{.name = "randactivityconfig_auto", .partial = true};
  std::vector<LuckyRollCellRow> lucky_roll;
  std::vector<LuckyRollOtherRow> other;
  FIELDS(lucky_roll, other)
};

}  // namespace corvanth
