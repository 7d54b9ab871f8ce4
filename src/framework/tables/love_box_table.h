#pragma once

#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The love boxes' sheet of the marriage table: the price of a box and what each kind gives.

namespace corvanth {

// A love-box row of a kind (BAOXIA_TYPE): its rewards, or the price of a box.
struct LoveBoxRow {
  int type = 0;
  int need_gold = 0;
  std::vector<ItemDataWrapper> reward_item;
  FIELDS(type, need_gold, reward_item)
};

struct LoveBoxTable {
  static constexpr TableName kTable{.name = "qingyuanconfig_auto", .partial = true};
  std::vector<LoveBoxRow> love_box;
  FIELDS(love_box)
};

}  // namespace corvanth
