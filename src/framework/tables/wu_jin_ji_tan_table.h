#pragma once

#include <cstdint>
#include <vector>

#include "framework/tables/table.h"

// The team experience dungeon's table, wujinjitan_cfg_auto: what its window, the team window's
// ticket and the secret realm's map show, and what the practice server allows and charges.

namespace corvanth {

// The team experience dungeon's table: its settings, and the monsters' level by the team's level.
struct WuJinJiTanTable {
  struct Other {
    int everyday_times = 0;  // Free entries a day.
    int pass_item_id = 0;    // The ticket: one must be in the bag to enter.
    int64_t buy_pass_item_gold = 0;
    int64_t buy_once_need_gold = 0;  // The price of one bought entry.
    int open_level = 0;
    int wave = 0;          // Waves of a run.
    int guwu_add_per = 0;  // Damage bonus of one inspiration, in percent.
    int64_t coin_guwu_cost = 0;
    int64_t gold_guwu_cost = 0;
    FIELDS(everyday_times, pass_item_id, buy_pass_item_gold, buy_once_need_gold, open_level, wave,
           guwu_add_per, coin_guwu_cost, gold_guwu_cost)
  };
  // The monsters that a team of this average role level meets, and what their wave pays more.
  struct RefreshLevel {
    int role_level = 0;
    int monster_level = 0;
    int64_t wave_2_exp = 0;
    FIELDS(role_level, monster_level, wave_2_exp)
  };

  static constexpr TableName kTable{"wujinjitan_cfg_auto"};
  Other other;
  std::vector<RefreshLevel> refresh_level;
  FIELDS(other, refresh_level)
};

}  // namespace corvanth
