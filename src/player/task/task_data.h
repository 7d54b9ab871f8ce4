#pragma once

#include <map>
#include <set>

#include "base/seam.h"
#include "base/signal.h"
#include "base/singleton.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/scene_object_tables.h"
#include "framework/tables/task_table.h"
#include "protocol/task.h"

namespace corvanth {

enum TaskListChangeReason {
  TASK_LIST_CHANGE_REASON_COMPLETED,  // The role's whole record has arrived.
  TASK_LIST_CHANGE_REASON_CANACCEPT,
};

// The pointer to a hunting ground that stands among the tasks.
struct VirtualGuajiTask {
  int scene_id = 0;
  int x = 0;
  int y = 0;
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
  const TaskConfig* GetTaskConfig(int task_id) const;
  // Those accepted or on offer, the main task first.
  std::vector<const TaskConfig*> GetActiveTasks() const;
  // Of a TASK_TYPE; an accepted one comes before one on offer. Null for none.
  const TaskConfig* GetOneActiveTask(int task_type) const;
  std::optional<int> GetAutoTaskId(int task_type) const;
  // What is to be done next, as markup, and in which scene (0 for anywhere).
  std::string GetTaskDesc(const TaskConfig& task) const;
  int GetSceneId(int task_id) const;
  // Nothing for a level without a hunting ground.
  static std::optional<VirtualGuajiTask> GetVirtualGuajiTask();

  // Null for an unknown id.
  const NpcRow* GetNPCConfig(int npc_id) const;
  // The most pressing task that an NPC gives or takes back; null for none.
  const TaskConfig* GetNpcOneExitsTask(int npc_id) const;
  int GetNpcTaskStatus(int npc_id) const;
  // TASK_STATUS_ACCEPT_PROCESS while a task wants more of them killed.
  int GetMonsterTaskStatus(int monster_id) const;

  // The monster that the bounty sends the role after; 0 until one is chosen.
  int shang_rand_monst_id = 0;

  // Repeatable tasks are counted by their features, which register here by TASK_TYPE.
  Registry<int, std::function<int()>> remain_times{"remain_times"};
  int GetTaskRemainTimes(int task_type) const;
  Seam<bool()> can_accept_escort{"can_accept_escort"};
  bool GetIsCanAcceptHusongTask() const { return can_accept_escort(); }
  // Tells the listeners that one of those two answers has changed.
  void UpdateCanAcceptListByDefine() { list_changed_.Emit(TASK_LIST_CHANGE_REASON_CANACCEPT); }

  // The task and a DATALIST_CHANGE_REASON of GameEnum.
  Token NotifyDataChangeCallBack(Listener<int, int> on_task, Origin origin = Origin::current()) {
    return task_changed_.Connect(std::move(on_task), origin);
  }
  Token NotifyListChangeCallBack(Listener<TaskListChangeReason> on_list,
                                 Origin origin = Origin::current()) {
    return list_changed_.Connect(std::move(on_list), origin);
  }

 private:
  Table<TaskTable> tasks_;
  Table<NpcTable> npcs_;
  std::map<int, TaskInfo> accepted_;
  std::set<int> completed_;
  std::set<int> acceptable_;
  Signal<int, int> task_changed_;
  Signal<TaskListChangeReason> list_changed_;
};

}  // namespace corvanth
