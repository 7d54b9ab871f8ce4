#pragma once

#include <string>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

namespace corvanth {

// The pet dungeon's table: its settings and a row per difficulty level, in level order.
struct PetFbTable {
  struct Other {
    int free_times = 0;        // Entries a day without buying.
    int64_t gold = 0;          // Price of one bought entry.
    int sweep_role_level = 0;  // The role level from which sweeping is offered.
    int sweep_mark_id = 0;     // The item that a sweep uses up.
    int sweep_mark_num = 0;    // Items that one sweep needs.
    FIELDS(free_times, gold, sweep_role_level, sweep_mark_id, sweep_mark_num)
  };
  // A level; levels count from 0.
  struct Level {
    int level = 0;
    int star_num = 0;
    int role_level = 0;  // Role level required to enter.
    int scene_id = 0;
    std::vector<ItemDataWrapper> reward_item;  // Up to three.
    // The drop rate in percent while the run holds 0 to 3 stars.
    int zero_star_Prob = 0;
    int one_star_Prob = 0;
    int two_star_Prob = 0;
    int three_star_Prob = 0;
    FIELDS(level, star_num, role_level, scene_id, reward_item, zero_star_Prob, one_star_Prob,
           two_star_Prob, three_star_Prob)
  };
  // A wave of a level; waves count from 0, and a wave with a boss names it.
  struct Monster {
    int level = 0;
    int wave = 0;
    int boss_id = 0;
    FIELDS(level, wave, boss_id)
  };

  static constexpr TableName kTable{"new_petfb_cfg_auto"};
  Other other;
  std::vector<Level> level;
  std::vector<Monster> monster;
  FIELDS(other, level, monster)
};

}  // namespace corvanth
