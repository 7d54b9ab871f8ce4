/*
 * Holds the role's tasks as accepted, completed and on offer, and answers questions about them by
 * joining those records with the config tables. The three setters change the records first and
 * emit their signal last, so a listener that asks back sees the new state. Status is not stored
 * but derived from the accepted and offered ids, and the NPC, monster and scene answers build on
 * it. Lookups by type or by NPC walk one sorted list of active tasks, whose order settles which
 * task wins.
 */
#include "player/task/task_data.h"

#include <algorithm>

#include "base/maths.h"
#include "base/text.h"
#include "framework/tables/hunting_spot_table.h"
#include "player/role/role_data.h"
#include "protocol/game_enum.h"

namespace corvanth {
namespace {

using namespace GameEnum;

constexpr std::string_view kCountOpens = "<per>";
constexpr std::string_view kCountCloses = "</per>";

// Replaces the first marked span, marks included. With an opening mark at 5 and a closing one at
// 11, 11 + 6 - 5 = 12 characters give way to a count such as (3/10).
std::string WithCount(std::string desc, int done, int wanted) {
  const size_t begin = desc.find(kCountOpens);
  const size_t end = desc.find(kCountCloses, begin);
  // A missing opening mark leaves begin at npos, from where the second search fails too, so this
  // one test covers both marks.
  if (end == std::string::npos) return desc;
  return desc.replace(begin, end + kCountCloses.size() - begin, Format("(%d/%d)", done, wanted));
}

bool IsNpc(const std::optional<TaskNpc>& npc, int npc_id) { return npc && npc->id == npc_id; }

}  // namespace

void TaskData::SetTaskList(const SCTaskListAck& list) {
  accepted_.clear();
  for (const TaskInfo& task : list.accepted) accepted_[task.task_id] = task;
  completed_ = {list.completed_ids.begin(), list.completed_ids.end()};
  list_changed_.Emit(TASK_LIST_CHANGE_REASON_COMPLETED);
}

void TaskData::ChangeTask(const SCTaskInfo& change) {
  const int task_id = change.task.task_id;
  // The offer goes whatever the reason, or a removed task would fall back to
  // TASK_STATUS_CAN_ACCEPT.
  acceptable_.erase(task_id);
  if (change.reason == DATALIST_CHANGE_REASON_REMOVE) {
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
  // A complete task is still in accepted_, so this test must come before the next one.
  if (GetTaskIsCanCommint(task_id)) return TASK_STATUS_COMMIT;
  if (GetTaskIsAccepted(task_id)) return TASK_STATUS_ACCEPT_PROCESS;
  return acceptable_.contains(task_id) ? TASK_STATUS_CAN_ACCEPT : TASK_STATUS_NONE;
}

const TaskConfig* TaskData::GetTaskConfig(int task_id) const {
  return Find(tasks_->task_list, task_id);
}

std::vector<const TaskConfig*> TaskData::GetActiveTasks() const {
  std::vector<const TaskConfig*> active;
  for (const auto& [task_id, info] : accepted_) active.push_back(GetTaskConfig(task_id));
  for (const int task_id : acceptable_) {
    if (!GetTaskIsAccepted(task_id)) active.push_back(GetTaskConfig(task_id));
  }
  // Ids without a config row gave null, which the sort below would dereference.
  std::erase(active, nullptr);
  // Stability keeps accepted tasks ahead of offers within a type: accepted 7 of type 1 with offers
  // 3 of type 0 and 5 of type 1 gives 3, 7, 5.
  std::ranges::stable_sort(active, {}, &TaskConfig::task_type);
  return active;
}

const TaskConfig* TaskData::GetOneActiveTask(int task_type) const {
  for (const TaskConfig* task : GetActiveTasks()) {
    if (task->task_type == task_type) return task;
  }
  return nullptr;
}

std::optional<int> TaskData::GetAutoTaskId(int task_type) const {
  const TaskConfig* task = GetOneActiveTask(task_type);
  return task ? std::optional(task->task_id) : std::nullopt;
}

std::string TaskData::GetTaskDesc(const TaskConfig& task) const {
  const TaskInfo* info = GetTaskInfo(task.task_id);
  if (!info) return task.accept_desc;
  if (info->is_complete) return task.commit_desc;
  return WithCount(task.progress_desc, info->progress_num, task.c_param2);
}

int TaskData::GetSceneId(int task_id) const {
  const TaskConfig* task = GetTaskConfig(task_id);
  if (!task) return 0;
  if (GetTaskStatus(task_id) == TASK_STATUS_ACCEPT_PROCESS) return task->target_scene;
  // An accepted task that gets here is complete, so the way leads to the NPC that takes it back.
  const auto& npc = GetTaskIsAccepted(task_id) ? task->commit_npc : task->accept_npc;
  return npc ? npc->scene : 0;
}

std::optional<VirtualGuajiTask> TaskData::GetVirtualGuajiTask() {
  const Table<HuntingSpotTable> spots;
  // Rows count from 0 and levels from 1, so level 30 reads entry 29.
  const HuntingSpotRow* spot = At(spots->rest_reward, int64_t{RoleData::Vo().level} - 1);
  if (!spot) return {};
  return VirtualGuajiTask{spot->scene_id, spot->pos_x, spot->pos_y};
}

const NpcRow* TaskData::GetNPCConfig(int npc_id) const { return Find(npcs_->npc_list, npc_id); }

const TaskConfig* TaskData::GetNpcOneExitsTask(int npc_id) const {
  const std::vector<const TaskConfig*> active = GetActiveTasks();
  // Status is the outer loop, so a task ready to hand in beats an offer even when the offer sorts
  // earlier. A task in progress belongs to the NPC that will take it back.
  for (const int status :
       {TASK_STATUS_COMMIT, TASK_STATUS_CAN_ACCEPT, TASK_STATUS_ACCEPT_PROCESS}) {
    for (const TaskConfig* task : active) {
      const auto& npc = status == TASK_STATUS_CAN_ACCEPT ? task->accept_npc : task->commit_npc;
      if (GetTaskStatus(task->task_id) == status && IsNpc(npc, npc_id)) return task;
    }
  }
  return nullptr;
}

int TaskData::GetNpcTaskStatus(int npc_id) const {
  const TaskConfig* task = GetNpcOneExitsTask(npc_id);
  return task ? GetTaskStatus(task->task_id) : TASK_STATUS_NONE;
}

int TaskData::GetMonsterTaskStatus(int monster_id) const {
  const bool is_wanted = std::ranges::any_of(GetActiveTasks(), [&](const TaskConfig* task) {
    return task->condition == TASK_COMPLETE_CONDITION_1 && task->c_param1 == monster_id &&
           GetTaskStatus(task->task_id) == TASK_STATUS_ACCEPT_PROCESS;
  });
  return is_wanted ? TASK_STATUS_ACCEPT_PROCESS : TASK_STATUS_NONE;
}

int TaskData::GetTaskRemainTimes(int task_type) const {
  // The registered function is called at each request, so nothing here goes stale; a type without
  // one counts as 0.
  const auto* count = remain_times.Find(task_type);
  return count ? (*count)() : 0;
}

}  // namespace corvanth
