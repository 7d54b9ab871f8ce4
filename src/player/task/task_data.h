#pragma once

#include <map>
#include <set>

#include "base/seam.h"
#include "base/signal.h"
#include "base/singleton.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/scene_object_tables.h"
#include "protocol/task.h"

namespace corvanth {

enum TaskListChangeReason {
  TASK_LIST_CHANGE_REASON_COMPLETED,  // The role's whole record has arrived.
  TASK_LIST_CHANGE_REASON_CANACCEPT,
};

struct NpcTask {
  int task_id = 0;
  int task_type = 0;  // A TASK_TYPE of GameEnum.
};

// Where the role stands with each task.
class TaskData : public Singleton<TaskData> {
 public:
  void SetTaskList(const SCTaskListAck& list);
  void ChangeTask(const SCTaskInfo& change);
  void SetAcceptable(const std::vector<int>& task_ids);

  // Null unless the task is accepted.
  const TaskInfo* GetTaskInfo(int task_id) const;
  bool GetTaskIsAccepted(int task_id) const { return accepted_.contains(task_id); }
  bool GetTaskIsCanCommint(int task_id) const;
  bool GetTaskIsCompleted(int task_id) const { return completed_.contains(task_id); }
  // A TASK_STATUS of GameEnum.
  int GetTaskStatus(int task_id) const;

  // Null for an unknown id.
  const NpcRow* GetNPCConfig(int npc_id) const;
  std::optional<NpcTask> GetNpcOneExitsTask(int npc_id) const { return task_of_npc(npc_id); }
  int GetNpcTaskStatus(int npc_id) const;
  int GetMonsterTaskStatus(int monster_id) const { return monster_task_status(monster_id); }
  bool GetIsCanAcceptHusongTask() const { return can_accept_escort(); }

  // The most pressing task that an NPC gives or takes back.
  Seam<std::optional<NpcTask>(int npc_id)> task_of_npc;
  Seam<bool()> can_accept_escort;
  // The status of the task that asks for such monsters to be slain.
  Seam<int(int monster_id)> monster_task_status;

  // The task and a DATALIST_CHANGE_REASON of GameEnum.
  Token NotifyDataChangeCallBack(Listener<int, int> on_task, Origin origin = Origin::current()) {
    return task_changed_.Connect(std::move(on_task), origin);
  }
  Token NotifyListChangeCallBack(Listener<TaskListChangeReason> on_list,
                                 Origin origin = Origin::current()) {
    return list_changed_.Connect(std::move(on_list), origin);
  }

 private:
  Table<NpcTable> npcs_;
  std::map<int, TaskInfo> accepted_;
  std::set<int> completed_;
  std::set<int> acceptable_;
  Signal<int, int> task_changed_;
  Signal<TaskListChangeReason> list_changed_;
};

}  // namespace corvanth
