#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

namespace corvanth {

// The tower-defence dungeon's table: the towers by type and level, the build spots, and the
// dungeon's settings.
struct BuildTowerFbTable {
  struct Tower {
    int tower_type = 0;   // 0 to 3.
    int tower_level = 0;  // From 1.
    std::string tower_name;
    int64_t need_douhun = 0;    // To build it at level 1, or to raise it to this level.
    int64_t return_douhun = 0;  // Refunded when a tower of this level is removed.
    std::string instruction;    // Plain text: what a tower of this level does.
    std::string tower_spec;     // Markup, for the build picker.
    std::string preview;        // HTML-like text, for the tower information pop-up.
    int monster_id = 0;         // The monster that stands for a built tower of this level.
    FIELDS(tower_type, tower_level, tower_name, need_douhun, return_douhun, instruction, tower_spec,
           preview, monster_id)
  };
  struct Spot {
    int pos_index = 0;
    int pos_x = 0;  // Logic tiles.
    int pos_y = 0;
    FIELDS(pos_index, pos_x, pos_y)
  };
  struct Other {
    int64_t extra_call_gold = 0;  // One extra boss.
    int64_t buy_times_gold = 0;   // One bought entry.
    int enter_level = 0;
    int sweep_level = 0;
    int enter_free_times = 0;  // A day.
    int sweep_item_id = 0;
    int sweep_item_num = 0;
    std::vector<ItemDataWrapper> reward_item;  // Shown in the hall, from position 0.
    FIELDS(extra_call_gold, buy_times_gold, enter_level, sweep_level, enter_free_times,
           sweep_item_id, sweep_item_num, reward_item)
  };

  // The items that a run may drop, as the server's designers listed them; the client reads none.
  struct DropRecord {
    int item_id = 0;
    int record_type = 0;
    FIELDS(item_id, record_type)
  };

  static constexpr TableName kTable{"build_tower_fb_auto"};
  std::vector<Tower> tower_config;
  std::vector<Spot> tower_pos;
  Other other;
  // The server's; carried so that the table reads whole.
  std::vector<std::vector<int>> monster_path;
  std::vector<DropRecord> drop_record;
  FIELDS(tower_config, tower_pos, other, monster_path, drop_record)
};

}  // namespace corvanth
