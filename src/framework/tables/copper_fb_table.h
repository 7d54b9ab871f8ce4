#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The copper dungeon's table, coinfb_cfg_auto: what the dungeon hall's copper page and the run's
// panel show, and what the practice server charges, sweeps and pays.

namespace corvanth {

// The copper dungeon's table: its settings, a row per layer and the rewards by layer and stars.
struct CopperFbTable {
  struct Other {
    int64_t buy_times_need_gold = 0;  // For one bought entry.
    int fb_day_free_times = 0;
    int fb_delay_out_time = 0;
    int flush_monster_wait_time = 0;
    // The drop figure that the run's panel shows for the stars still held.
    int zero_star_Prob = 0;
    int one_star_Prob = 0;
    int two_star_Prob = 0;
    int three_star_Prob = 0;
    int pos_x = 0;
    int pos_y = 0;
    int sweep_item_id = 0;
    int sweep_consum_item_num = 0;  // Items that one sweep costs.
    int sweep_level_limit = 0;      // The role level from which sweeping is offered.
    ItemDataWrapper coin_item_1w;
    ItemDataWrapper coin_item_100w;
    ItemDataWrapper reward_item;
    FIELDS(buy_times_need_gold, fb_day_free_times, fb_delay_out_time, flush_monster_wait_time,
           zero_star_Prob, one_star_Prob, two_star_Prob, three_star_Prob, pos_x, pos_y,
           sweep_item_id, sweep_consum_item_num, sweep_level_limit, coin_item_1w, coin_item_100w,
           reward_item)
  };
  // A difficulty layer; layers count from 0.
  struct LevelLimit {
    int layer = 0;
    int level_limit = 0;
    std::string role_level_show;  // The requirement as the player reads it.
    int scene_id = 0;
    std::string show_name;
    FIELDS(layer, level_limit, role_level_show, scene_id, show_name)
  };
  struct Layer {
    int layer = 0;
    int star_num = 0;
    int time_length = 0;  // Seconds within which the run keeps these stars.
    int reward_coin_num = 0;
    int reward_item_num_min = 0;
    int reward_item_num_max = 0;
    std::vector<ItemDataWrapper> reward_item;
    FIELDS(layer, star_num, time_length, reward_coin_num, reward_item_num_min, reward_item_num_max,
           reward_item)
  };
  struct FlushMonster {
    int layer = 0;
    int times = 0;  // The wave, from 0.
    int monster_id = 0;
    int monster_num = 0;
    int range = 0;
    int pos_x = 0;
    int pos_y = 0;
    FIELDS(layer, times, monster_id, monster_num, range, pos_x, pos_y)
  };

  static constexpr TableName kTable{"coinfb_cfg_auto"};
  Other other;
  std::vector<LevelLimit> level_limit;
  std::vector<Layer> layer;
  std::vector<FlushMonster> flush_monster;
  FIELDS(other, level_limit, layer, flush_monster)
};

}  // namespace corvanth
