#pragma once

#include <string>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

namespace corvanth {

// The war-mount dungeon's table: its settings and a row per level, levels from 0.
struct FightMountFbTable {
  struct Other {
    int free_times = 0;        // Entries a day before any is bought.
    int64_t gold = 0;          // For one bought entry.
    int sweep_role_level = 0;  // The role level from which sweeping is offered.
    int sweep_mark_id = 0;
    int sweep_mark_num = 0;  // Items that one sweep costs.
    FIELDS(free_times, gold, sweep_role_level, sweep_mark_id, sweep_mark_num)
  };
  struct Level {
    int level = 0;
    int role_level = 0;           // The role level it asks for.
    std::string role_level_show;  // The requirement as the player reads it.
    int scene_id = 0;
    int boss_id = 0;
    std::vector<ItemDataWrapper> reward_item;  // At most three are shown.
    FIELDS(level, role_level, role_level_show, scene_id, boss_id, reward_item)
  };

  static constexpr TableName kTable{"new_fightmountfb_cfg_auto"};
  Other other;
  std::vector<Level> level;
  FIELDS(other, level)
};

}  // namespace corvanth
