#pragma once

#include <cstdint>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The light tower: paid draws explore the cells of the role's layer of a tower; a jump cell sends
// the role to another layer. Its requests go through CSRandActivityOperaReq with the activity type
// RAND_ACTIVITY_TYPE_LIGHTTOWER and these operations.

namespace corvanth::RA_LIGHT_TOWER_EXPLORE_OPERA_TYPE {

inline constexpr int RA_LIGHT_TOWER_EXPLORE_OPERA_TYPE_INFO = 0;
inline constexpr int RA_LIGHT_TOWER_EXPLORE_OPERA_TYPE_DRAW = 1;  // param_1: 1 or 10.
inline constexpr int RA_LIGHT_TOWER_EXPLORE_OPERA_TYPE_FETCH_EXTERN_REWARD = 2;  // param_1: layer.
inline constexpr int RA_LIGHT_TOWER_EXPLORE_OPERA_TYPE_FETCH_SERVER_REWARD = 3;  // param_1: index.

}  // namespace corvanth::RA_LIGHT_TOWER_EXPLORE_OPERA_TYPE

namespace corvanth {

// The role's tower. Layers and cells count from 0.
struct SCRALightTowerExploreInfo {
  static constexpr MessageType kType = MessageBlock::kLightTower + 1;
  uint32_t extern_reward_fetch_flag = 0;   // Bit L: the reward of layer L is claimed.
  uint32_t server_reward_fetcht_flag = 0;  // Bit i: the draw-count reward of index i is claimed.
  int cur_layer = 0;
  int cur_index = 0;
  std::vector<uint32_t> light_tower_info;  // By layer: bit c, cell c is explored.
  int server_draw_total_times = 0;
  FIELDS(extern_reward_fetch_flag, server_reward_fetcht_flag, cur_layer, cur_index,
         light_tower_info, server_draw_total_times)
};

// A cell that a draw landed on.
struct LightTowerDrawCell {
  int layer = 0;
  int index = 0;
  FIELDS(layer, index)
};

// The cells of the last draw, in draw order; sent before the record that they changed.
struct SCRALightTowerExploreDrawInfo {
  static constexpr MessageType kType = MessageBlock::kLightTower + 2;
  int reward_count = 0;  // 1 or 10.
  std::vector<LightTowerDrawCell> reward_list;
  FIELDS(reward_count, reward_list)
};

}  // namespace corvanth
