#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The climbing tower's levels, as its window shows them and the practice server pays them.

namespace corvanth {

// One level of the climbing tower, with what passing it gives. Any reward may be absent.
struct PataLevelRow {
  int level = 0;
  int64_t capability = 0;  // Recommended.
  std::optional<ItemDataWrapper> reward_item1;
  std::optional<ItemDataWrapper> reward_item2;
  std::optional<ItemDataWrapper> reward_item3;
  // Given only the first time the level is passed.
  std::optional<ItemDataWrapper> first_reward_item1;
  std::optional<ItemDataWrapper> first_reward_item2;
  std::optional<ItemDataWrapper> first_reward_item3;
  FIELDS(level, capability, reward_item1, reward_item2, reward_item3, first_reward_item1,
         first_reward_item2, first_reward_item3)

  std::vector<std::optional<ItemDataWrapper>> PassRewards() const {
    return {reward_item1, reward_item2, reward_item3};
  }
  std::vector<std::optional<ItemDataWrapper>> FirstRewards() const {
    return {first_reward_item1, first_reward_item2, first_reward_item3};
  }
};

struct PataTable {
  static constexpr TableName kTable{"patafbconfig_auto"};
  std::vector<PataLevelRow> levelcfg;
  FIELDS(levelcfg)
};

}  // namespace corvanth
