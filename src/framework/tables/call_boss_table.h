#pragma once

#include <string>
#include <vector>

#include "base/fields.h"
#include "framework/tables/table.h"

// Read by the bosses' windows and by the practice server, which brings the boss.

namespace corvanth {

// The rules of calling a boss with an item: how often a day, where, and for which levels.
struct CallBossTable {
  struct Other {
    int day_max_call_num = 0;
    // Seconds, for the server: the called boss's life, its ownership, its drops' life and
    // their ownership.
    int boss_disappear_time = 0;
    int boss_owner_time_length = 0;
    int drop_disappear_time = 0;
    int drop_lost_owner_time = 0;
    FIELDS(day_max_call_num, boss_disappear_time, boss_owner_time_length, drop_disappear_time,
           drop_lost_owner_time)
  };
  // The boss that a call item brings.
  struct BossInfo {
    int item_id = 0;
    int boss_id = 0;
    FIELDS(item_id, boss_id)
  };
  struct AllowScene {
    int scene_id = 0;
    FIELDS(scene_id)
  };
  // The call item and the levels it serves, as "low|high".
  struct AllowBracket {
    int item_id = 0;
    std::string confine_level;
    FIELDS(item_id, confine_level)
  };

  static constexpr TableName kTable{.name = "call_boss_auto", .partial = true};
  Other other;
  std::vector<BossInfo> boss_info;
  std::vector<AllowScene> allow_scene;
  std::vector<AllowBracket> allow_bracket;
  FIELDS(other, boss_info, allow_scene, allow_bracket)
};

}  // namespace corvanth
