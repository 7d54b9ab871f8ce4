#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

namespace corvanth {

// The team equipment dungeon's table: its day's entries and a row per difficulty layer, in layer
// order (row 1 is layer 0). The server's scenes and waves stand in the same rows.
struct TeamEquipFbTable {
  struct Other {
    int everyday_times = 0;  // Entries a day that reward.
    int help_times = 0;      // Entries a day beyond those, to help a party.
    // The run's clock, in seconds: the wait before the first wave, the stars' marks, the whole run
    // and the wait before the party is sent out.
    int prepare_time_s = 0;
    int three_star_time_s = 0;
    int two_star_time_s = 0;
    int one_star_time_s = 0;
    int fb_time_s = 0;
    int kick_time_s = 0;
    FIELDS(everyday_times, help_times, prepare_time_s, three_star_time_s, two_star_time_s,
           one_star_time_s, fb_time_s, kick_time_s)
  };
  struct Layer {
    std::string name;
    int need_role_level = 0;
    std::vector<ItemDataWrapper> reward_item;  // Up to four, from 0.
    // The drop chance, as the panel words it, by the stars that the party keeps.
    std::string zero_star_Prob;
    std::string one_star_Prob;
    std::string two_star_Prob;
    std::string three_star_Prob;
    // What the server stands in the layer's scene: its waves (the last the warden alone) and what
    // clearing them pays.
    int scene_id = 0;
    int wave_count = 0;
    int monster_id = 0;
    int monster_num = 0;
    int boss_id = 0;
    int64_t exp = 0;
    int64_t coin = 0;
    FIELDS(name, need_role_level, reward_item, zero_star_Prob, one_star_Prob, two_star_Prob,
           three_star_Prob, scene_id, wave_count, monster_id, monster_num, boss_id, exp, coin)
  };

  static constexpr TableName kTable{.name = "team_equipfb_cfg_auto", .partial = true};
  Other other;
  std::vector<Layer> layer;
  FIELDS(other, layer)
};

// The high team equipment dungeon's table: its day's entries, the price of one more, and a row per
// boss layer with the boss's looks on the hall's tab.
struct HighTeamEquipFbTable {
  struct Other {
    int everyday_times = 0;
    int64_t buy_times_need_gold = 0;
    // The run's clock, in seconds: the wait before the boss, each step of its grade, the whole run
    // and the wait before the party is sent out.
    int prepare_time_s = 0;
    int grade_rise_s = 0;
    int fb_time_s = 0;
    int kick_time_s = 0;
    FIELDS(everyday_times, buy_times_need_gold, prepare_time_s, grade_rise_s, fb_time_s,
           kick_time_s)
  };
  struct Layer {
    int layer = 0;  // Sent as the mode of the party's goal.
    std::string name;
    int need_role_level = 0;
    std::vector<ItemDataWrapper> reward_item;  // Up to four, from 0.
    int big_icon = 0;                          // The boss's head picture.
    int view_resouce = 0;                      // The boss's figure.
    int adjust_x = 0;
    int adjust_height = 0;
    double scale = 1;
    int scene_id = 0;  // What the server stands in the layer's scene, and what clearing it pays.
    int boss_id = 0;
    int minion_id = 0;
    int64_t exp = 0;
    int64_t coin = 0;
    FIELDS(layer, name, need_role_level, reward_item, big_icon, view_resouce, adjust_x,
           adjust_height, scale, scene_id, boss_id, minion_id, exp, coin)
  };

  static constexpr TableName kTable{.name = "yuangu_equipfb_cfg_auto", .partial = true};
  Other other;
  std::vector<Layer> layer;
  FIELDS(other, layer)
};

}  // namespace corvanth
