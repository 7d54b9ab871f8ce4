#pragma once

#include <string>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

namespace corvanth {

// The god-slaying tower's table: its settings and one row per floor, floors from 0. The hall's
// tab, the floor's in-scene panel and the server read it.
struct KillGodFbTable {
  struct Other {
    int cengshu_max = 0;     // Floors; the tab's last page.
    int everyday_times = 0;  // Entries a day.
    int honor_value = 0;     // Honour for helping a party up a floor.
    int open_level = 0;      // The role level from which the hall's red dot counts.
    int enter_next_layer_times = 0;
    int fb_time_s = 0;
    int kick_time_s = 0;
    int prepare_time_s = 0;
    int one_star_time_s = 0;
    int two_star_time_s = 0;
    int three_star_time_s = 0;
    FIELDS(cengshu_max, everyday_times, honor_value, open_level, enter_next_layer_times, fb_time_s,
           kick_time_s, prepare_time_s, one_star_time_s, two_star_time_s, three_star_time_s)
  };
  struct Level {
    int level = 0;  // The floor, from 0: the key of every lookup.
    std::string name;
    std::string fb_des;  // The floor's rule, as markup.
    int res_id = 0;      // The monster model shown on the floor's page.
    double monster_scale = 1;
    int boss_count = 0;
    int boss_id_1 = 0;
    int boss_id_2 = 0;
    int com_monster_id = 0;
    int com_monster_num = 0;  // Ordinary monsters that the floor summons.
    int monster_id = 0;
    int monster_count = 0;
    int scene_id = 0;
    int skill_type = 0;  // The boss skill that the in-scene tip pictures.
    std::vector<ItemDataWrapper> show_list;
    std::vector<ItemDataWrapper> reward_item;
    FIELDS(level, name, fb_des, res_id, monster_scale, boss_count, boss_id_1, boss_id_2,
           com_monster_id, com_monster_num, monster_id, monster_count, scene_id, skill_type,
           show_list, reward_item)
  };
  // The server's; the client reads nothing of it.
  struct BossAddHurt {
    FIELDS()
  };

  static constexpr TableName kTable{"killgod_fb_cfg_auto"};
  Other other;
  std::vector<Level> level;
  std::vector<BossAddHurt> boss_add_hurt;
  FIELDS(other, level, boss_add_hurt)
};

}  // namespace corvanth
