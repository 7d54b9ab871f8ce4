#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The light tower's sheets of the random activities' table, as its window draws them and the
// practice server explores them.

namespace corvanth {

// A cell of the tower, in board order. Layers and cells count from 0.
struct LightTowerCellRow {
  int layer = 0;
  int index = 0;
  int reward_type = 0;            // 1: a jump cell; anything else: an item cell.
  std::optional<int> goto_layer;  // A jump cell's layer, from 0.
  ItemDataWrapper reward_item;
  FIELDS(layer, index, reward_type, goto_layer, reward_item)

  bool IsJump() const { return reward_type == 1; }
};

// What a layer gives once every item cell of it is explored.
struct LightTowerLayerRewardRow {
  int layer = 0;
  ItemDataWrapper reward_item;
  FIELDS(layer, reward_item)
};

// What so many draws give.
struct LightTowerDrawRewardRow {
  int index = 0;  // From 0: its bit of the claimed flags, and the claim's parameter.
  std::optional<int> need_count;
  ItemDataWrapper reward_item;
  FIELDS(index, need_count, reward_item)
};

struct LightTowerOtherRow {
  std::optional<int64_t> light_tower_explore_one;
  std::optional<int64_t> light_tower_explore_ten;
  FIELDS(light_tower_explore_one, light_tower_explore_ten)
};

struct LightTowerTable {
  static constexpr TableName kTable{.name = "randactivityconfig_auto", .partial = true};
  std::vector<LightTowerCellRow> light_tower_explore;
  std::vector<LightTowerLayerRewardRow> light_tower_exp_ext_reward;
  std::vector<LightTowerDrawRewardRow> light_tower_explore_server_reward;
  std::vector<LightTowerOtherRow> other;
  FIELDS(light_tower_explore, light_tower_exp_ext_reward, light_tower_explore_server_reward, other)
};

}  // namespace corvanth
