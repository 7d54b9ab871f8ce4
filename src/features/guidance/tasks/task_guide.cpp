/*
 * Decides, frame by frame, when the role should take up a task without the player. Events from
 * tasks, dialogues and gathers leave ids and times in small caches; Update later compares those
 * times with now_time_ and acts through TaskCtrl. An empty optional or a zero id means that
 * nothing is waiting. The re-talk and the newcomer's loop wait for a change of tasks to settle, so
 * that a burst of updates leads to one departure. The daily, guild, reward and ring tasks are left
 * to chains_, which is switched from here.
 */
#include "features/guidance/tasks/task_guide.h"

#include <utility>

#include "base/maths.h"
#include "base/runner.h"
#include "base/timers.h"
#include "features/guidance/tasks/npc_dialog.h"
#include "features/guidance/tasks/task_travel.h"
#include "features/guidance/tasks/tasks_api.h"
#include "player/role/role_data.h"
#include "player/task/task_ctrl.h"
#include "protocol/game_enum.h"
#include "ui/render_unit.h"
#include "ui/windows/view_manager.h"
#include "world/actors/main_role.h"
#include "world/logic/logic_consts.h"
#include "world/logic/logic_seams.h"
#include "world/scene/hud_link.h"
#include "world/scene/map_loading.h"
#include "world/scene/scene.h"
#include "world/scene/world_events.h"

namespace corvanth {
namespace {

using namespace GameEnum;

constexpr int kNewcomerLevel = 55;
constexpr int kFastNewcomerLevel = 100;
constexpr int kAutoCommitLevel = 1000;
constexpr int kCloseDistance = 20;  // Tiles.
// The re-talk leaves these to be handed in some other way.
constexpr int kNotTalkedAgain[] = {330, 570, 710, 780};

// Seconds.
constexpr double kCheckGap = 0.3;
constexpr double kChangeSettles = 0.3;
constexpr double kWalkAwayGap = 0.5;
constexpr double kLeftAloneAfter = 2;
constexpr double kAnswerAfter = 10;
constexpr double kFastAnswerAfter = 0.5;
constexpr double kCommitDelay = 1;
constexpr double kRingRestartDelay = 1;

TaskData& Tasks() { return TaskData::Instance(); }
MainRole& Self() { return Scene::Instance().GetMainRole(); }
int Level() { return RoleData::Vo().level; }

bool IsRingTask(int task_id) {
  const TaskConfig* task = Tasks().GetTaskConfig(task_id);
  return task && task->task_type == TASK_TYPE_HUAN;
}

// Automatic battle is on, but does the task no good.
bool IsFightingInVain(int task_id) {
  if (Scene::Instance().GetSceneLogic().GetGuaiJiType() != GUAI_JI_TYPE::MONSTER) return false;
  if (Tasks().GetTaskStatus(task_id) != TASK_STATUS_ACCEPT_PROCESS) return true;
  const TaskConfig* task = Tasks().GetTaskConfig(task_id);
  const SceneObj* target = HudLink::GetTargetObj();
  // Without a target the answer is no, so the moment between two fights does not count as wasted.
  return task && target && !GetIsTaskTarget(*target, *task);
}

}  // namespace

TaskGuide::TaskGuide() {
  // scope_ is declared last and so destroyed first, before the members that these callbacks use.
  scope_ += Runner::AddRunObj([this](double now, double) { Update(now); });
  scope_ += Tasks().NotifyListChangeCallBack([this] { OnTaskDataChange(); });
  scope_ += Tasks().NotifyDataChangeCallBack(
      [this](int task_id, int reason) { OnOneTaskDataChange(task_id, reason); });
  scope_ +=
      GlobalEventSystem::Bind(SceneEventType::CLEAR_ALL_OPERATE, [this] { OnClearAllOperate(); });
  // A touch pauses the newcomer's loop; WakeNewcomerLoop resumes it after more than two idle
  // seconds.
  scope_ +=
      GlobalEventSystem::Bind(LayerEventType::TOUCH_BEGAN, [this] { SetXinShouTasking(false); });
  scope_ += GlobalEventSystem::Bind(ObjectEventType::TARGET_CHANGE,
                                    [this](SceneObj* target) { OnTargetChange(target); });

  LogicSeams& logic = LogicSeams::Instance();
  scope_ += logic.task_gather_reached.Connect(
      [this](int task_id, int gather_id) { CacheAutoGather(task_id, gather_id); });
  scope_ += logic.task_automation_dropped.Connect([this] {
    ClearAutoGather();
    ClearTaskCache();
    chains_.OnSceneTypeChange();
  });
}

// Choosing another player or a fake player as the target ends the ring chain, whoever chose it:
// a tap, a counter-attack or automatic battle. The same target chosen again changes nothing.
void TaskGuide::OnTargetChange(SceneObj* target) {
  // The new target is stored even when it is null, so a player chosen again after the target was
  // cleared counts as a new choice.
  if (std::exchange(target_, target).Get() == target || !target) return;
  const SceneObjType type = target->GetType();
  if (type == SceneObjType::Role || type == SceneObjType::Robert) {
    chains_.SetIsOpenAutoPaohuanTask(false);
  }
}

void TaskGuide::OnClearAllOperate() {
  ClearAutoGather();
  // The loop's flags stay as they are: with the id at 0, CheckAutoTask looks up the main task
  // afresh.
  ClearTaskCache();
  chains_.StopAll();
}

void TaskGuide::ClearAll() {
  OnClearAllOperate();
  ClearAutoCommitTaskCache();
  ClearTaskUpdateCache();
  ResetFreeTime();
}

void TaskGuide::SetGmAuto() {
  is_open_gm_auto_ = !is_open_gm_auto_;
  if (is_open_gm_auto_) {
    saved_is_auto_do_task_ = std::exchange(is_auto_do_task, true);
  } else {
    is_auto_do_task = saved_is_auto_do_task_;
  }
}

void TaskGuide::Update(double now) {
  // Stored before the early returns, because event handlers stamp their caches with now_time_ even
  // while the guide is held.
  now_time_ = now;
  if (is_open_gm_auto_) ClickThroughGuidance();
  const Scene& scene = Scene::Instance();
  if (!is_can_guide_ || attention_holders.Any()) return;
  // The checks below call Self() without asking, so they rely on this test for a main role.
  if (!scene.HasMainRole() || scene.GetSceneType() != SceneType::Common) return;

  if (is_normal_guide) {
    CheckAutoGather();
    CheckAutoDialogAgain();
    CheckAutoEndDialog();
    CheckAutoCloseDialog();
  }
  NoteIdleness();
  chains_.Update(now);
  if (is_open_xin_shou && IsNewcomer()) WakeNewcomerLoop();
  if (xinshou_cache_.is_start_guide && xinshou_cache_.is_auto_ing) CheckAutoTask();
  if (is_open_auto_to_commit_task) CheckAutoCommitTask();
  // Nobody has wanted the change.
  if (Level() > 1 && now - xinshou_cache_.prve_check_time > kCheckGap && HasSettledChange()) {
    ClearTaskUpdateCache();
  }
  // The frame step would last ask the task panel to redraw a glow on its previous-task button, if
  // the panel offered one; ours has no such button, so there is nothing to ask.
}

void TaskGuide::ClickThroughGuidance() const {
  for (const FastModeClick stage : fast_mode_clicks.Keys()) {
    if (const std::function<void()>* click = fast_mode_clicks.Find(stage)) (*click)();
  }
}

// ---- The newcomer's main task ----

bool TaskGuide::IsNewcomer() const {
  return Level() <= (is_open_gm_auto_ ? kFastNewcomerLevel : kNewcomerLevel);
}

void TaskGuide::NoteIdleness() {
  if (!Self().IsStand() || NpcDialog::Instance().IsOpenOrWaiting() ||
      MapLoading::Instance().GetIsLoading()) {
    ResetFreeTime();
  } else if (!prve_free_time_) {
    prve_free_time_ = now_time_;
  }
}

bool TaskGuide::IsLeftAlone() const {
  return prve_free_time_ && now_time_ - *prve_free_time_ > kLeftAloneAfter;
}

void TaskGuide::WakeNewcomerLoop() {
  if (Level() > 1 && Self().IsMove()) xinshou_cache_.is_start_guide = true;
  if (IsLeftAlone() && !chains_.IsDailyOpen()) xinshou_cache_.is_auto_ing = true;
}

void TaskGuide::CheckAutoTask() {
  if (chains_.IsDailyRunning() || now_time_ < xinshou_cache_.prve_check_time) return;
  // A pick-up takes precedence and is noted as a change, so the task is resumed once that change
  // has settled, without waiting for the role to stand idle.
  if (Scene::Instance().GetSceneLogic().RolePickUpFallItem()) return OnTaskDataChange();
  if (xinshou_cache_.task_id == 0) CacheAutoTask(Tasks().GetAutoTaskId(TASK_TYPE_ZHU).value_or(0));
  xinshou_cache_.prve_check_time = now_time_ + kCheckGap;

  const int task_id = xinshou_cache_.task_id;
  // Three causes set the role off: a settled change, more than two idle seconds, or a fight that
  // does not serve the task. Otherwise it is left to what it is doing.
  if (!HasSettledChange() && !IsLeftAlone() && !IsFightingInVain(task_id)) return;
  if (Tasks().GetTaskStatus(task_id) == TASK_STATUS_NONE) return ClearTaskCache();
  chains_.SetIsOpenAutoDailyTask(false);
  FollowAfresh(task_id);
}

void TaskGuide::FollowAfresh(int task_id) {
  if (const TaskConfig* task = Tasks().GetTaskConfig(task_id)) TaskCtrl::OperateFollowTask(*task);
  // With the change or the idle time left standing, CheckAutoTask would order the same journey
  // again at its next check.
  ClearTaskUpdateCache();
  ResetFreeTime();
}

// ---- Gathering ----

void TaskGuide::CacheAutoGather(int task_id, int gather_id) {
  if (task_id <= 0 || gather_id <= 0) return;
  gather_cache_.auto_task_id = task_id;
  gather_cache_.auto_gather_id = gather_id;
}

void TaskGuide::CheckAutoGather() {
  if (now_time_ - gather_cache_.prve_check_time <= kCheckGap) return;
  gather_cache_.prve_check_time = now_time_;
  if (gather_cache_.auto_task_id == 0 || Self().GetIsGatherState()) return;

  // The cache stays while the goal is open, so a walk to the next gather that something cut short
  // is taken up again at the next check.
  const TaskConfig* task = Tasks().GetTaskConfig(gather_cache_.auto_task_id);
  const TaskInfo* info = Tasks().GetTaskInfo(gather_cache_.auto_task_id);
  if (task && info && task->c_param1 == gather_cache_.auto_gather_id && !info->is_complete) {
    TaskCtrl::OperateFollowTask(*task);
  } else {
    ClearAutoGather();
  }
}

// ---- The NPC dialogue ----

// The dialogue shows at once at every level: holding it back for low levels is switched off.
void TaskGuide::OnDialogViewOpen(int npc_id) {
  prve_open_time_ = now_time_;
  prve_dialog_npc_id_ = npc_id;
}

void TaskGuide::OnDialogViewClose(int npc_id) {
  // A closed dialogue is no longer due for an answer, but its NPC is kept for
  // CheckAutoDialogAgain.
  prve_open_time_.reset();
  prve_dialog_npc_id_ = npc_id;
}

bool TaskGuide::GetIsAroundNpc(const SceneObj* npc) {
  // Squares are compared, which spares the root: an offset of 12 and 16 tiles gives 400, which is
  // not below 20 squared, so it is already too far. A missing NPC is never near.
  return npc && DistanceSquared(npc->GetLogicPos(), Self().GetLogicPos()) <
                    kCloseDistance * kCloseDistance;
}

void TaskGuide::CheckAutoDialogAgain() {
  if (!HasSettledChange()) return;
  // Taking the id out here allows one attempt for each dialogue, whether or not it comes to a new
  // talk.
  const int npc_id = std::exchange(prve_dialog_npc_id_, 0);
  if (npc_id == 0 || !GetIsAroundNpc(Scene::Instance().GetNpcByNpcId(npc_id))) return;
  const TaskConfig* task = Tasks().GetNpcOneExitsTask(npc_id);
  const int status = Tasks().GetNpcTaskStatus(npc_id);
  if (status == TASK_STATUS_CAN_ACCEPT ||
      (status == TASK_STATUS_COMMIT && !Contains(kNotTalkedAgain, task->task_id))) {
    FollowAfresh(task->task_id);
  }
}

std::optional<double> TaskGuide::GetNextAutoDoTaskTime() const {
  const NpcDialog& dialog = NpcDialog::Instance();
  if (!prve_open_time_ || !dialog.WantsAnswer()) return {};
  // Ring tasks are answered at any level and whatever is_auto_do_task says; other dialogues need
  // both the switch and a newcomer.
  if (!(is_auto_do_task && IsNewcomer()) && !IsRingTask(dialog.GetNpcTaskId())) return {};
  // Opened at 100, the dialogue is due at 110, or at 100.5 in fast mode.
  return *prve_open_time_ + (is_open_gm_auto_ ? kFastAnswerAfter : kAnswerAfter);
}

void TaskGuide::CheckAutoEndDialog() {
  const std::optional<double> due = GetNextAutoDoTaskTime();
  if (!due || now_time_ <= *due) return;
  NpcDialog& dialog = NpcDialog::Instance();
  dialog.DoDialog();
  prve_open_time_.reset();
  if (IsRingTask(dialog.GetNpcTaskId())) {
    // SetIsAutoPaohuanTasking looks at the ring switch and the daily chain when the timer fires,
    // so a chain switched off meanwhile stays off.
    ring_restart_ = GlobalTimerQuest::AddDelayTimer(
        [this] { chains_.SetIsAutoPaohuanTasking(true); }, kRingRestartDelay);
  }
}

void TaskGuide::CheckAutoCloseDialog() {
  if (now_time_ - walk_away_check_time_ < kWalkAwayGap) return;
  walk_away_check_time_ = now_time_;
  const Scene& scene = Scene::Instance();
  if (scene.GetSceneId() == COMMON_CONSTS::NEUTRAL_SCENE_ID) return;

  NpcDialog& dialog = NpcDialog::Instance();
  std::optional<NpcBoundWindow> window = escort_window();
  if (!window && dialog.IsOpenOrWaiting()) {
    window = NpcBoundWindow{dialog.GetNpcId(), [&dialog] { dialog.Close(); }};
  }
  // An NPC that is not found in the scene counts as out of reach, which closes its window too.
  if (window && !GetIsAroundNpc(scene.GetNpcByNpcId(window->npc_id))) window->close();
}

// ---- Changes of the tasks ----

bool TaskGuide::HasSettledChange() const {
  // A further change restarts the wait, as it overwrites the time: changes at 5.0 and 5.2 settle
  // at 5.5.
  return prve_task_update_time_ && now_time_ - *prve_task_update_time_ >= kChangeSettles;
}

void TaskGuide::OnOneTaskDataChange(int task_id, int reason) {
  const TaskConfig* task = Tasks().GetTaskConfig(task_id);
  if (!task) return;
  if (reason != DATALIST_CHANGE_REASON_UPDATE) {
    if (reason == DATALIST_CHANGE_REASON_REMOVE && task_id == xinshou_cache_.task_id) {
      ClearTaskCache();
    }
    if (task->task_type == TASK_TYPE_RI) OnTaskDataChange();
    return;
  }

  chains_.OnTaskUpdated(task->task_type);
  // An update short of completion reaches the chains but does not set off the newcomer's loop or a
  // hand-in.
  if (!Tasks().GetTaskIsCanCommint(task_id)) return;
  OnTaskDataChange();
  if (!IsNewcomer() && Level() <= kAutoCommitLevel &&
      task->condition == TASK_COMPLETE_CONDITION_1) {
    auto_commit_task_cache_ = {task_id, now_time_ + kCommitDelay};
  }
}

void TaskGuide::CheckAutoCommitTask() {
  if (IsNewcomer() || Level() > kAutoCommitLevel) return;
  // An empty cache has the time 0 and so passes this test; the check for a waiting task below
  // sorts it out.
  if (now_time_ <= auto_commit_task_cache_.to_commit_task_time) return;
  const TaskConfig* task = Tasks().GetTaskConfig(auto_commit_task_cache_.task_id);
  // Nothing waits: the windows' trees are not searched in each frame for nothing.
  const CommitCache& waiting = auto_commit_task_cache_;
  if (!task && waiting.task_id == 0 && waiting.to_commit_task_time == 0) return;
  // The hand-in is due a second after the goal was met, but a player at work in a window is not
  // led away from it then, the role walking off under the window: it waits until the window closes.
  if (ViewManager::Instance().HasShownDismissible()) return;
  ClearAutoCommitTaskCache();
  // Asked again, because the task may have been handed in or dropped while it waited.
  if (task && task->commit_npc && Tasks().GetTaskIsCanCommint(task->task_id)) {
    TaskCtrl::OperateFollowTask(*task);
  }
}

void TasksApi::ClearTaskGuide() {
  if (TaskGuide* guide = TaskGuide::TryInstance()) guide->ClearAll();
}

void TasksApi::StartAutoDailyTasks() {
  TaskGuide* guide = TaskGuide::TryInstance();
  if (!guide) return;
  guide->Chains().SetIsOpenAutoDailyTask(true);
  // The switch has to come on first: Run ignores a request to start while is_open is false.
  guide->Chains().SetIsAutoDialyTasking(true);
}

}  // namespace corvanth
