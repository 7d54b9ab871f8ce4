#pragma once

#include <cstdint>
#include <vector>

#include "base/geometry.h"
#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The neutral zone's table, as its window shows the tasks and the practice server pays them.

namespace corvanth {

// One daily task of the zone: how often a day, the target of its progress and what it pays.
struct NeutralTaskCfgRow {
  int task_type = 0;
  int day_count_max = 0;
  int param = 0;
  std::vector<ItemDataWrapper> reward_item;  // Up to three, from 0.
  FIELDS(task_type, day_count_max, param, reward_item)
};

// The three places a task sends the role to; task type 0 is the zone's entry point.
struct NeutralSceneRow {
  int task_type = 0;
  int scene_id_1 = 0;
  int x_1 = 0;
  int y_1 = 0;
  int scene_id_2 = 0;
  int x_2 = 0;
  int y_2 = 0;
  int scene_id_3 = 0;
  int x_3 = 0;
  int y_3 = 0;
  FIELDS(task_type, scene_id_1, x_1, y_1, scene_id_2, x_2, y_2, scene_id_3, x_3, y_3)
};

// One of a scene row's places, 1 to 3.
struct NeutralPlace {
  int scene_id = 0;
  TilePos tile;
  // Only a place with a positive scene and tile is somewhere to go.
  bool IsSet() const { return scene_id > 0 && tile.x > 0 && tile.y > 0; }
};

// What a guild's bricks give its members, from this many bricks on.
struct NeutralBuildingBuffRow {
  int brick_num = 0;
  int addgongji_per = 0;  // Per cent of attack.
  int addhp_per = 0;      // Per cent of hit points.
  int time = 0;           // Seconds.
  FIELDS(brick_num, addgongji_per, addhp_per, time)
};

// The experience each task type gives at a role level.
struct NeutralRewardExpRow {
  int level = 0;
  int64_t exp_1 = 0;
  int64_t exp_2 = 0;
  int64_t exp_3 = 0;
  int64_t exp_4 = 0;
  int64_t exp_5 = 0;
  FIELDS(level, exp_1, exp_2, exp_3, exp_4, exp_5)
};

// The gather ids of the buildings, by index from 0 (building_id1 for index 0).
struct NeutralOtherRow {
  int building_id1 = 0;
  int building_id2 = 0;
  int building_id3 = 0;
  FIELDS(building_id1, building_id2, building_id3)
};

struct NeutralTaskTable {
  static constexpr TableName kTable{"neutraltaskconfig_auto"};
  std::vector<NeutralTaskCfgRow> task_cfg;
  std::vector<NeutralSceneRow> scene;
  std::vector<NeutralBuildingBuffRow> building_buff;  // In rising brick_num.
  std::vector<NeutralRewardExpRow> reward_exp_per;
  NeutralOtherRow other;
  FIELDS(task_cfg, scene, building_buff, reward_exp_per, other)
};

}  // namespace corvanth
