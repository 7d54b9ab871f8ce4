/*
 * Drives four chains that carry on with tasks by themselves: daily, guild, reward and ring. Update
 * offers them turns in that order, and a chain that takes its turn stops those offered after it.
 * The chains share no clock: each keeps its own last check time and gap, so they may come due in
 * different updates.
 */
#include "features/guidance/tasks/task_chains.h"

#include "player/task/task_ctrl.h"
#include "protocol/game_enum.h"
#include "world/scene/scene.h"

namespace corvanth {

using namespace GameEnum;

// The gap must be exceeded, not just met: with a gap of 2 and a last check at 10, 12 is refused
// and 12.1 accepted. A refusal leaves the time untouched.
bool TaskChains::Chain::TakeTurn(double now) {
  if (!is_auto_ing || now - prve_check_time <= check_gap_time) return false;
  prve_check_time = now;
  return true;
}

void TaskChains::SetIsOpenAutoPaohuanTask(bool on) {
  ring_.Switch(on);
  if (ring_.is_auto_ing != on) SetIsAutoPaohuanTasking(on);
}

void TaskChains::Update(double now) {
  if (daily_.TakeTurn(now)) {
    CheckAutoDailyTask(now);
    // Cleared before the other chains are asked, so none of them can set out in the same update as
    // the daily one.
    ring_.is_auto_ing = guild_.is_auto_ing = reward_.is_auto_ing = false;
  }
  if (guild_.TakeTurn(now)) {
    if (FollowUnfinished(TASK_TYPE_MENG, guild_)) AddAutoNextMengTaskTime(now);
    ring_.is_auto_ing = reward_.is_auto_ing = false;
  }
  if (reward_.TakeTurn(now)) {
    FollowUnfinished(TASK_TYPE_SHANG, reward_);
    ring_.is_auto_ing = guild_.is_auto_ing = false;
  }
  if (ring_.TakeTurn(now)) CheckAutoPaohuanTask();
}

void TaskChains::OnTaskUpdated(int task_type) {
  // While the daily chain is closed, updates of ring tasks are ignored too.
  if (!daily_.is_open) return;
  if (task_type == TASK_TYPE_RI) {
    daily_.Run(true);
    ring_.Run(false);
  } else if (task_type == TASK_TYPE_HUAN) {
    SetIsAutoPaohuanTasking(true);
  }
}

void TaskChains::StopAll() {
  for (Chain* chain : {&daily_, &guild_, &reward_, &ring_}) chain->Run(false);
}

// The guild chain is left as it stands.
void TaskChains::OnSceneTypeChange() {
  daily_.Run(true);
  ring_.Run(false);
  reward_.Run(false);
}

void TaskChains::CheckAutoDailyTask(double now) {
  const TaskData& tasks = TaskData::Instance();
  Scene& scene = Scene::Instance();
  const TaskConfig* task = tasks.GetOneActiveTask(TASK_TYPE_RI);
  if (!task) return scene.ClearAllOperate();
  if (!tasks.GetTaskIsCanCommint(task->task_id)) return TaskCtrl::OperateFollowTask(*task);

  if (task->commit_npc) {
    scene.ClearAllOperate();
    daily_.Switch(true);
    daily_.Run(true);
  } else {
    // A check time in the future lengthens the pause: at 100 with a gap of 2 it becomes 102, so
    // the next turn comes after 104.
    daily_.prve_check_time = now + daily_.check_gap_time;
  }
  TaskCtrl::OperateOnCommitStatus(*task);
}

void TaskChains::CheckAutoPaohuanTask() {
  const TaskData& tasks = TaskData::Instance();
  const TaskConfig* task = tasks.GetOneActiveTask(TASK_TYPE_HUAN);
  if (!task) return;
  if (tasks.GetTaskIsCanCommint(task->task_id)) return TaskCtrl::OperateOnCommitStatus(*task);
  TaskCtrl::OperateFollowTask(*task);
  SetIsAutoPaohuanTasking(true);
}

// Returns true only if it set out on a task. One that is ready to hand in is left alone, and the
// chain's state is not touched.
bool TaskChains::FollowUnfinished(int task_type, Chain& chain) {
  const TaskData& tasks = TaskData::Instance();
  const TaskConfig* task = tasks.GetOneActiveTask(task_type);
  if (!task || tasks.GetTaskIsCanCommint(task->task_id)) return false;
  TaskCtrl::OperateFollowTask(*task);
  // Setting out may have stopped every chain.
  chain.Run(true);
  return true;
}

}  // namespace corvanth
