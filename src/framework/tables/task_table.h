#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/maths.h"
#include "framework/tables/table.h"
#include "protocol/common_struct.h"

namespace corvanth {

// What a task asks for. `c_param1` says which, and `c_param2` how many.
enum TaskCondition : int {
  TASK_COMPLETE_CONDITION_0,  // Only to see whoever takes the task back.
  TASK_COMPLETE_CONDITION_1,  // To kill monsters.
  TASK_COMPLETE_CONDITION_2,  // To gather.
  TASK_COMPLETE_CONDITION_3,  // To reach `target_scene`.
};

struct TaskNpc {
  int id = 0;
  int scene = 0;
  FIELDS(id, scene)
};

struct TaskConfig {
  int task_id = 0;
  std::string task_name;
  int task_type = 0;  // A TASK_TYPE of GameEnum.
  int pretaskid = 0;  // The task to finish first; 0 for none.
  int min_level = 1;
  std::optional<TaskNpc> accept_npc;  // Without one the task is given unasked.
  std::optional<TaskNpc> commit_npc;  // Without one it is handed in from anywhere.

  TaskCondition condition = TASK_COMPLETE_CONDITION_0;
  int c_param1 = 0;
  int c_param2 = 1;
  int target_scene = 0;

  // Markup for the follow panel. In `progress_desc`, a "per" tag stands for the count.
  std::string accept_desc;
  std::string progress_desc;
  std::string commit_desc;
  // What the NPCs say.
  std::string accept_dialog;
  std::string progress_dialog;
  std::string commit_dialog;

  int64_t exp = 0;
  int64_t coin_bind = 0;
  std::vector<ItemDataWrapper> item_list;
  std::vector<int> prof_list;  // One more item, by base profession from 1.

  FIELDS(task_id, task_name, task_type, pretaskid, min_level, accept_npc, commit_npc, condition,
         c_param1, c_param2, target_scene, accept_desc, progress_desc, commit_desc, accept_dialog,
         progress_dialog, commit_dialog, exp, coin_bind, item_list, prof_list)

  // All of it as items, for a role of that profession.
  std::vector<ItemDataWrapper> Rewards(int prof) const {
    std::vector<ItemDataWrapper> items;
    if (const int* own = At(prof_list, prof % 10 - 1)) items.push_back({*own, 1, 1});
    items.insert(items.end(), item_list.begin(), item_list.end());
    if (coin_bind > 0) items.push_back({COMMON_CONSTS::VIRTUAL_ITEM_BIND_COIN, coin_bind});
    if (exp > 0) items.push_back({COMMON_CONSTS::VIRTUAL_ITEM_EXP, exp});
    return items;
  }
};

struct TaskTable {
  static constexpr TableName kTable{"task_auto"};
  std::map<int, TaskConfig> task_list;
  FIELDS(task_list)
};

}  // namespace corvanth
