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
    int role_level = 0;  // Role level required to enter.
    int scene_id = 0;
    std::vector<ItemDataWrapper> reward_item;  // Up to three.
    FIELDS(level, role_level, scene_id, reward_item)
  };

  static constexpr TableName kTable{"new_petfb_cfg_auto"};
  Other other;
  std::vector<Level> level;
  FIELDS(other, level)
};

}  // namespace corvanth
