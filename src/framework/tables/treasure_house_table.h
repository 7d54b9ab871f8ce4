#pragma once

#include <cstdint>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The treasure pavilion's table, as its window shows it and the practice server sells it.

namespace corvanth {

// One offer of a pavilion day: seq 0 is the free gift, 1 and 2 the purchases.
struct TreasureHouseRow {
  int open_day = 0;
  int seq = 0;
  double discount = 0;  // The badge's figure, with at most one decimal; 0 for the gift.
  int64_t need_gold = 0;
  std::vector<ItemDataWrapper> reward_item;
  FIELDS(open_day, seq, discount, need_gold, reward_item)
};

struct TreasureHouseTable {
  static constexpr TableName kTable{"cangbaoge_auto"};
  std::vector<TreasureHouseRow> treasurehouse_reward;
  FIELDS(treasurehouse_reward)
};

}  // namespace corvanth
