#pragma once

#include <vector>

#include "base/fields.h"
#include "framework/tables/table.h"
#include "protocol/common_struct.h"

namespace corvanth {

// A purchase offer by task number; the window shows item_price as the list price.
struct MysteryBuyItemRow {
  int task_count = 0;
  int item_price = 0;
  int old_price = 0;
  ItemDataWrapper reward_item;
  FIELDS(task_count, item_price, old_price, reward_item)
};

// What a won combat-power challenge gives, by task number.
struct MysteryCapRewardRow {
  int task_count = 0;
  ItemDataWrapper reward_item;
  FIELDS(task_count, reward_item)
};

// The server's odds of each task type; carried, not read here.
struct MysteryCommonDataRow {
  int task_type = 0;
  int happen_percent = 0;
  double capability_factor = 0;
  int64_t target_capability = 0;
  FIELDS(task_type, happen_percent, capability_factor, target_capability)
};

struct MysteryCapCompareRow {
  int percent = 0;
  double rand_factor = 0;
  FIELDS(percent, rand_factor)
};

struct MysteryCabinTable {
  static constexpr TableName kTable{"mysterycabincfg_auto"};
  std::vector<MysteryBuyItemRow> buy_item;
  std::vector<MysteryCapRewardRow> capability_reward;
  std::vector<MysteryCommonDataRow> common_data;
  std::vector<MysteryCapCompareRow> capability_compare;
  FIELDS(buy_item, capability_reward, common_data, capability_compare)
};

}  // namespace corvanth
