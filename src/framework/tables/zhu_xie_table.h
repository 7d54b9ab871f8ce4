#pragma once

#include <string>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// Demon slaying's table, zhuxieconfig_auto: its tasks, their rewards by level and its demon lord,
// which the activity's follow panel shows and the practice server counts and pays by.

namespace corvanth {

// A task of demon slaying.
struct ZhuXieTaskRow {
  int task_id = 0;
  std::string item_name;  // Its title.
  std::string task_name;  // What to do.
  int task_type = 0;      // A ZhuXieFollow::Task_Type.
  int param_id = 0;       // The monster's or the gather's id.
  int param_max_value = 0;
  int event = 0;  // The SceneObjType to look for.
  int x = -1;     // Where to walk when none is in sight.
  int y = -1;
  FIELDS(task_id, item_name, task_name, task_type, param_id, param_max_value, event, x, y)
};

struct ZhuXieShowRewardRow {
  int index = 0;
  int item_id = 0;
  FIELDS(index, item_id)
};

struct ZhuXieTaskRewardRow {
  int task_id = 0;
  int role_level = 0;  // Only this exact level.
  std::vector<ItemDataWrapper> item;
  FIELDS(task_id, role_level, item)
};

struct ZhuXieOtherRow {
  int boss_id = 0;
  int boss_x = 0;
  int boss_y = 0;
  FIELDS(boss_id, boss_x, boss_y)
};

struct ZhuXieConfigTable {
  static constexpr TableName kTable{"zhuxieconfig_auto"};
  std::vector<ZhuXieTaskRow> task;
  std::vector<ZhuXieShowRewardRow> show_reward;
  std::vector<ZhuXieTaskRewardRow> task_reward;
  ZhuXieOtherRow other;
  FIELDS(task, show_reward, task_reward, other)
};

}  // namespace corvanth
