#pragma once

#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The honour hall's table, as its windows show it and the practice server raises the climbers.

namespace corvanth {

struct HonorhallOtherRow {
  int fuhuo_count = 0;  // Revives granted.
  int buy_fuhuo_cost = 0;
  int add_guwu = 0;
  int yb_guwu_cost = 0;
  FIELDS(fuhuo_count, buy_fuhuo_cost, add_guwu, yb_guwu_cost)
};

// One layer; show_id is the server's layer plus 1.
struct HonorhallLayerRow {
  int show_id = 0;
  int need_kill_count = 0;  // Kills on the layer that raise the player.
  int next_jiangli_level = 0;
  std::vector<ItemDataWrapper> reward;  // At most three, from 0.
  FIELDS(show_id, need_kill_count, next_jiangli_level, reward)
};

// Positions min_pos to max_pos, from 1, both included.
struct HonorhallRankRewardRow {
  int min_pos = 0;
  int max_pos = 0;
  int show_id = 0;
  std::vector<ItemDataWrapper> item_id;
  FIELDS(min_pos, max_pos, show_id, item_id)
};

struct HonorhallTable {
  static constexpr TableName kTable{"kuafu_rongyudiantang_auto"};
  std::vector<HonorhallOtherRow> other;
  std::vector<HonorhallLayerRow> show_cfg;
  std::vector<HonorhallRankRewardRow> rank_reward_list;
  FIELDS(other, show_cfg, rank_reward_list)
};

}  // namespace corvanth
