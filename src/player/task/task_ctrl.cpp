/*
 * Feeds the server's task messages into the task data and carries out a task's next step according
 * to its status. A step that involves an NPC goes through a seam that moves the role; one without
 * an NPC is sent to the server directly.
 */
#include "player/task/task_ctrl.h"

#include "protocol/game_enum.h"

namespace corvanth {
namespace {

void FollowOneOfType(int task_type, const std::function<void()>& on_started) {
  const TaskConfig* task = TaskData::Instance().GetOneActiveTask(task_type);
  if (!task) return;
  TaskCtrl::OperateFollowTask(*task);
  // Called once the step has been set off, not when the task is done. It must hold a callable,
  // since an empty std::function throws here.
  on_started();
}

}  // namespace

TaskCtrl::TaskCtrl() {
  RegisterProtocol<SCTaskListAck>([this](const SCTaskListAck& list) { data_.SetTaskList(list); });
  RegisterProtocol<SCTaskInfo>([this](const SCTaskInfo& change) { data_.ChangeTask(change); });
  RegisterProtocol<SCAcceptableTaskList>(
      [this](const SCAcceptableTaskList& list) { data_.SetAcceptable(list.task_ids); });
}

void TaskCtrl::OperateFollowTask(const TaskConfig& task) {
  // Any status other than these three falls through and does nothing.
  switch (TaskData::Instance().GetTaskStatus(task.task_id)) {
    case GameEnum::TASK_STATUS_CAN_ACCEPT:
      if (!task.accept_npc) return SendTaskAccept(task.task_id);
      return Instance().go_to_npc(task.accept_npc->id);
    case GameEnum::TASK_STATUS_ACCEPT_PROCESS:
      return OperateOnProcessStataus(task);
    case GameEnum::TASK_STATUS_COMMIT:
      return OperateOnCommitStatus(task);
  }
}

void TaskCtrl::OperateOnCommitStatus(const TaskConfig& task) {
  // Without an NPC to hand the task in to, it is committed on the spot; otherwise the role is only
  // sent there.
  if (!task.commit_npc) return SendTaskCommit(task.task_id);
  Instance().go_to_npc(task.commit_npc->id);
}

void TaskCtrl::DoDailyTask(const std::function<void()>& on_started) {
  FollowOneOfType(GameEnum::TASK_TYPE_RI, on_started);
}

void TaskCtrl::DoXianMengTask(const std::function<void()>& on_started) {
  FollowOneOfType(GameEnum::TASK_TYPE_MENG, on_started);
}

REGISTER_CONTROLLER(TaskCtrl);

}  // namespace corvanth
