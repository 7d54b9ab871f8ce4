/*
 * Turns changes of level, day, task and scene into opened and closed functions. The constructor
 * subscribes to the events; the first completed task list starts CheckAllFunOpen, which sweeps the
 * rows once against the role's past, while the other events go through Fire, which matches them
 * against each row's triggers. all_fun_checked_ links the two: it limits the sweep to one run and
 * keeps the openings by Fire quiet until then.
 */
#include "player/unlock/unlock_triggers.h"

#include "framework/scene_events.h"
#include "framework/time_ctrl.h"
#include "framework/values/vo_store.h"
#include "player/role/role_data.h"
#include "player/task/task_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/game_enum.h"

namespace corvanth {
namespace {

using enum GuideTriggerType;

bool HasTakenTask(int task_id) {
  const TaskData& tasks = TaskData::Instance();
  return tasks.GetTaskIsAccepted(task_id) || tasks.GetTaskIsCompleted(task_id);
}

// Whether a trigger lies in the role's past.
bool IsReached(GuideTriggerType type, std::optional<int> param) {
  // A trigger without a param is never reached, so a row without a close param is never retired.
  if (!param) return false;
  const TaskData& tasks = TaskData::Instance();
  switch (type) {
    case LevelUp:
      return VoStore::MainRole().level >= *param;
    case OpenSeverDay:
      return TimeCtrl::GetCurOpenServerDay() >= *param;
    case AcceptTask:
      return HasTakenTask(*param);
    case CanCommintTask:
      return tasks.GetTaskIsCanCommint(*param) || tasks.GetTaskIsCompleted(*param);
    case CommitTask:
      return tasks.GetTaskIsCompleted(*param);
    // The other triggers are moments with no lasting state to look up here, so IsRetired is false
    // for a row that closes by one of them, such as OutFb.
    default:
      return false;
  }
}

// The limit itself is excluded: level 501 does not count, 502 does.
bool IsAboveLevelLimit() { return VoStore::MainRole().level > UnlockTriggers::kOnlyLevelLimit; }

bool OpensByLevelRule(const FunOpenRow& row) {
  return IsAboveLevelLimit() && row.trigger_type != LevelUp && row.open_type != FunOpenType::Born;
}

bool IsOpenFromThePast(const FunOpenRow& row) {
  // Above the limit the task's state is not consulted: at level 502 a CanCommintTask row opens
  // unless its type is Born.
  if (row.trigger_type == CanCommintTask && IsAboveLevelLimit()) return OpensByLevelRule(row);
  if (row.trigger_type == OutFb && row.with_param && HasTakenTask(*row.with_param)) return true;
  return IsReached(row.trigger_type, row.trigger_param) || OpensByLevelRule(row);
}

// ADD and REMOVE decide by the reason alone; for another reason the task's present state is asked,
// and None means there is nothing to fire.
GuideTriggerType TriggerOfTaskChange(int task_id, int reason) {
  if (reason == GameEnum::DATALIST_CHANGE_REASON_ADD) return AcceptTask;
  if (reason == GameEnum::DATALIST_CHANGE_REASON_REMOVE) return CommitTask;
  return TaskData::Instance().GetTaskIsCanCommint(task_id) ? CanCommintTask : None;
}

}  // namespace

UnlockTriggers::UnlockTriggers(FunOpen& functions) : functions_(functions) {
  TaskData& tasks = TaskData::Instance();
  scope_ += tasks.NotifyDataChangeCallBack(
      [this](int task_id, int reason) { OnOneTaskDataChange(task_id, reason); });
  scope_ += tasks.NotifyListChangeCallBack([this](TaskListChangeReason reason) {
    if (reason == TASK_LIST_CHANGE_REASON_COMPLETED) CheckAllFunOpen();
  });
  scope_ += RoleData::Instance().NotifyAttrChange(&RoleVo::level, [this] { OnLevelChange(); });
  scope_ += GlobalEventSystem::Bind(SceneEventType::SCENE_CHANGE_COMPLETE,
                                    [this](SceneType old_type, SceneType new_type) {
                                      OnSceneChangeComplete(old_type, new_type);
                                    });
  scope_ += GlobalEventSystem::Bind(OtherEventType::PASS_DAY, [this] { DayChange(); });
}

bool UnlockTriggers::IsRetired(const FunOpenRow& row) {
  return IsReached(row.close_trigger_type, row.close_trigger_param);
}

void UnlockTriggers::CheckAllFunOpen() {
  // The flag is set before the loop, so a call made while rows are being opened returns at once
  // too.
  if (std::exchange(all_fun_checked_, true)) return;
  for (const FunOpenRow& row : functions_.Rows()) {
    if (!IsOpenFromThePast(row)) continue;
    // A row whose opening and closing both lie in the past must end closed, so the close trigger
    // is tested before opening.
    if (IsRetired(row)) {
      functions_.KeepClosed(row);
    } else {
      functions_.OpenFun(row, FunOpen::Manner::kQuiet);
    }
  }
  functions_.icons_changed.Emit(false);
}

void UnlockTriggers::OnLevelChange() {
  // IsReached compares with >=, so a jump from level 10 to 12 also opens a row set to 11. Rows
  // reached earlier match again at each level change and go to OpenFun again.
  Fire([](GuideTriggerType type, int level) { return type == LevelUp && IsReached(type, level); },
       OpensByLevelRule);
}

void UnlockTriggers::DayChange() {
  Fire([](GuideTriggerType type, int day) { return type == OpenSeverDay && IsReached(type, day); });
}

void UnlockTriggers::OnOneTaskDataChange(int task_id, int reason) {
  const GuideTriggerType trigger = TriggerOfTaskChange(task_id, reason);
  if (trigger == None) return;
  Fire([=](GuideTriggerType type, int param) { return type == trigger && param == task_id; },
       [=](const FunOpenRow& row) {
         // Committing the task named by with_param opens an OutFb row without a scene change. An
         // empty with_param equals no task id.
         return trigger == CommitTask && row.trigger_type == OutFb && row.with_param == task_id;
       });
}

void UnlockTriggers::OnSceneChangeComplete(SceneType old_type, SceneType new_type) {
  if (old_type == SceneType::Common || new_type != SceneType::Common) return;
  // Nothing counts as happened, so a scene change opens rows but closes none.
  Fire([](GuideTriggerType, int) { return false; },
       [=](const FunOpenRow& row) {
         return row.trigger_type == OutFb && row.trigger_param == static_cast<int>(old_type) &&
                (!row.with_param || TaskData::Instance().GetTaskIsAccepted(*row.with_param));
       });
}

void UnlockTriggers::Fire(const Happened& happened,
                          const std::function<bool(const FunOpenRow&)>& also_opens) {
  // The plain rule announces every opening by an event. Before the first full task list, the
  // level and the date that come with the login would then fly the icons of everything the role
  // already had, as if new: those open quietly, as the login's own sweep opens them.
  const auto manner = all_fun_checked_ ? FunOpen::Manner::kAnnounced : FunOpen::Manner::kQuiet;
  // A row may open and then close on one event: it ends closed, and both kinds of listener hear it.
  for (const FunOpenRow& row : functions_.Rows()) {
    // `happened` takes a plain int, so a row without a param is not shown to it; also_opens can
    // still open that row.
    const bool triggered = row.trigger_param && happened(row.trigger_type, *row.trigger_param);
    if (triggered || (also_opens && also_opens(row))) functions_.OpenFun(row, manner);
    if (row.close_trigger_param && happened(row.close_trigger_type, *row.close_trigger_param)) {
      functions_.CloseFun(row);
    }
  }
}

}  // namespace corvanth
