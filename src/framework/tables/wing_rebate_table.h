#pragma once

#include <cstdint>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The yuanbao rebate's sheet of the random activities' table, as its window lists it and the
// practice server pays it.

namespace corvanth {

// A reward row of the rebate: reached once both the top-ups and the spending reach its marks.
struct WingRebateRow {
  int seq = 0;  // From 0; bit seq of the claimed flags.
  int64_t recharge_gold_num = 0;
  int64_t consume_gold_num = 0;
  int64_t num_gold = 0;  // The number that the row shows.
  ItemDataWrapper reward_item;
  FIELDS(seq, recharge_gold_num, consume_gold_num, num_gold, reward_item)
};

struct WingRebateTable {
  static constexpr TableName kTable{.name = "randactivityconfig_auto", .partial = true};
  std::vector<WingRebateRow> gold_reward;
  FIELDS(gold_reward)
};

}  // namespace corvanth
