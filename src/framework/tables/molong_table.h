#pragma once

#include <cstdint>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The stepping board's table, as its window shows it and the practice server moves the role.

namespace corvanth {

// The gold that the day's n-th step asks to have been spent that day.
struct MolongMoveRow {
  int step = 1;
  int64_t consume_gold = 5000;
  FIELDS(step, consume_gold)
};

// A grid's reward: an item, a gold rebate in percent, or nothing. Grids past the last stand for
// the last grid's grand reward in the later laps.
struct MolongRewardRow {
  int grid = 1;
  ItemDataWrapper reward_item;
  int fanli_rate = 0;
  FIELDS(grid, reward_item, fanli_rate)

  bool HasItem() const { return reward_item.item_id > 0; }
  bool HasReward() const { return HasItem() || fanli_rate > 0; }
};

struct MolongTable {
  static constexpr TableName kTable{"molong_auto"};
  std::vector<MolongMoveRow> move;
  std::vector<MolongRewardRow> reward;
  FIELDS(move, reward)
};

}  // namespace corvanth
