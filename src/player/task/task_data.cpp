#include "player/task/task_data.h"

#include "base/maths.h"
#include "protocol/game_enum.h"

namespace corvanth {

void TaskData::SetTaskList(const SCTaskListAck& list) {
  accepted_.clear();
  for (const TaskInfo& task : list.accepted) accepted_[task.task_id] = task;
  completed_ = {list.completed_ids.begin(), list.completed_ids.end()};
  list_changed_.Emit(TASK_LIST_CHANGE_REASON_COMPLETED);
}

void TaskData::ChangeTask(const SCTaskInfo& change) {
  const int task_id = change.task.task_id;
  acceptable_.erase(task_id);
  if (change.reason == GameEnum::DATALIST_CHANGE_REASON_REMOVE) {
    accepted_.erase(task_id);
    completed_.insert(task_id);
  } else {
    accepted_[task_id] = change.task;
  }
  task_changed_.Emit(task_id, change.reason);
}

void TaskData::SetAcceptable(const std::vector<int>& task_ids) {
  acceptable_ = {task_ids.begin(), task_ids.end()};
  list_changed_.Emit(TASK_LIST_CHANGE_REASON_CANACCEPT);
}

const TaskInfo* TaskData::GetTaskInfo(int task_id) const { return Find(accepted_, task_id); }

bool TaskData::GetTaskIsCanCommint(int task_id) const {
  const TaskInfo* task = GetTaskInfo(task_id);
  return task && task->is_complete;
}

int TaskData::GetTaskStatus(int task_id) const {
  if (GetTaskIsCanCommint(task_id)) return GameEnum::TASK_STATUS_COMMIT;
  if (GetTaskIsAccepted(task_id)) return GameEnum::TASK_STATUS_ACCEPT_PROCESS;
  return acceptable_.contains(task_id) ? GameEnum::TASK_STATUS_CAN_ACCEPT
                                       : GameEnum::TASK_STATUS_NONE;
}

const NpcRow* TaskData::GetNPCConfig(int npc_id) const { return Find(npcs_->npc_list, npc_id); }

int TaskData::GetNpcTaskStatus(int npc_id) const {
  const std::optional<NpcTask> task = GetNpcOneExitsTask(npc_id);
  return task ? GetTaskStatus(task->task_id) : GameEnum::TASK_STATUS_NONE;
}

}  // namespace corvanth
