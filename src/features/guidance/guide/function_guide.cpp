#include "features/guidance/guide/function_guide.h"

#include <array>

#include "base/log.h"
#include "base/text.h"
#include "base/timers.h"
#include "features/guidance/guide/built_in_guides.h"
#include "features/guidance/guide/guide_run.h"
#include "features/guidance/guide/overlays/guide_art.h"
#include "features/guidance/guide/overlays/guide_overlays.h"
#include "features/guidance/tasks/task_guide.h"
#include "framework/constants/guide_module_name.h"
#include "framework/login_event_type.h"
#include "framework/scene_events.h"
#include "framework/util/game_math.h"
#include "player/role/role_data.h"
#include "player/task/task_data.h"
#include "ui/windows/view_manager.h"
#include "world/actors/actor_services.h"
#include "world/actors/main_role.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using enum GuideTriggerType;

constexpr double kCheckGapTime = 0.2;
constexpr int kLastRebirthGuideLevel = 100;

}  // namespace

FunctionGuide::FunctionGuide()
    : overlays_(std::make_unique<GuideOverlays>()),
      built_in_(std::make_unique<BuiltInGuides>(*this, *overlays_)) {
  WatchTriggers();
  scope_ += GlobalEventSystem::Bind(LoginEventType::LOADING_COMPLETED, [this] {
    periodic_check_ = GlobalTimerQuest::AddRunQuest([this] { Check(); }, kCheckGapTime);
  });
  scope_ += ViewManager::Instance().on_closed_by_player.Connect(
      [this](XuiBaseView* view) { StopGuideByModuleName(view->GetViewName()); });
  scope_ += overlays_->gesture_view.swiped_up.Connect([this] { mount_asked.Emit(); });

  ActorServices& actors = ActorServices::Instance();
  scope_ += actors.is_new_player.Provide([this] { return is_new_player_; });
  scope_ += actors.mount_vetoes.Add([this] { return GetIsOnMountGuiding(); });
  scope_ += GuideTargets::Instance().is_guiding.Provide([this] { return GetIsGuideing(); });
  TaskGuide& tasking = TaskGuide::Instance();
  // A running tutorial holds the task guide back. So does the time from the welcome screen to the
  // birth, which is no tutorial: otherwise a role on its first level could be sent walking (to a
  // drop, a gather or an NPC) under the modal welcome, before its birth has even played.
  scope_ +=
      tasking.attention_holders.Add([this] { return GetIsGuideing() || built_in_->IsWelcoming(); });
  RegisterFastModeClicks(tasking);
}

FunctionGuide::~FunctionGuide() = default;

// ---- Triggers ----

void FunctionGuide::WatchTriggers() {
  scope_ += TaskData::Instance().NotifyDataChangeCallBack([this](int task_id, int reason) {
    if (reason == GameEnum::DATALIST_CHANGE_REASON_ADD) Trigger(AcceptTask, task_id);
    if (reason == GameEnum::DATALIST_CHANGE_REASON_REMOVE) Trigger(CommitTask, task_id);
  });
  scope_ += RoleData::Instance().NotifyAttrChange(&RoleVo::level, [this](const RoleChange& level) {
    if (level.new_value == level.old_value + 1) Trigger(LevelUp, RoleData::Level());
  });
  scope_ += GlobalEventSystem::Bind(SceneEventType::SCENE_CHANGE_COMPLETE,
                                    [this](SceneType old_type, SceneType new_type) {
                                      OnSceneChangeComplete(old_type, new_type);
                                    });
}

void FunctionGuide::Trigger(GuideTriggerType type, int param) {
  if (const GuideRow* row = GetGuideCfgByTrigger(type, param)) SetCurrentGuideCfg(row);
}

void FunctionGuide::OnSceneChangeComplete(SceneType old_type, SceneType new_type) {
  if (old_type == SceneType::Common || new_type != SceneType::Common) return;
  const GuideRow* row = GetGuideCfgByTrigger(OutFb, static_cast<int>(old_type));
  if (row && (row->with_param.empty() ||
              TaskData::Instance().GetTaskIsAccepted(ParseInt(row->with_param).value_or(0)))) {
    SetCurrentGuideCfg(row);
  }
  // The pointers go even from a tutorial just begun; the next check puts them back.
  built_in_->ClearFbHangupGuide();
}

const GuideRow* FunctionGuide::GetGuideCfgByTrigger(GuideTriggerType type, int param) const {
  for (const GuideRow& row : table_->guide_list) {
    if (row.trigger_type == type && row.trigger_param == param) return &row;
  }
  return nullptr;
}

void FunctionGuide::TriggerGuideById(int id) {
  Log("Quick guide test: %d", id);
  for (const GuideRow& row : table_->guide_list) {
    if (row.id == id) SetCurrentGuideCfg(&row);
  }
}

// ---- Starting and ending ----

void FunctionGuide::SetCurrentGuideCfg(const GuideRow* row) {
  if (run_ && &run_->Row() == row) return;
  EndGuide();
  if (row && !GetIsNeedJumpGuide(*row)) StartGuide(*row);
}

bool FunctionGuide::GetIsNeedJumpGuide(const GuideRow& row) const {
  const bool is_rebirth = row.guide_main_module == GuideModuleName::ZhuanSheng;
  return (is_rebirth && RoleData::Level() > kLastRebirthGuideLevel) || skip_rules.Any(row);
}

// The windows are hidden and the skip button shown before the first step runs. The plain order
// runs the first step before them, so that a first step which ends the tutorial at once would leave
// windows hidden and a skip button up with no tutorial behind them.
void FunctionGuide::StartGuide(const GuideRow& row) {
  guide_atlas_.Load(std::array{std::string(GuideArt::kAtlas)});
  Scene::Instance().ClearAllOperate();
  Scene::Instance().GetMainRole().ChangeToCommonState();
  hidden_windows_ =
      ViewManager::Instance().OpenBaseViews().TempHideAllView([&row](const ViewCore& view) {
        return view.GetCloseBtn() && view.GetViewName() != row.guide_main_module;
      });
  overlays_->ShowSkipButton([this] { EndGuide(); });
  run_ = std::make_shared<GuideRun>(row, *overlays_, [this] { return IsPausing(); });
  StartNextStep();
}

void FunctionGuide::EndGuide() {
  if (!run_) return;
  std::exchange(run_, nullptr)->Stop();
  hidden_windows_.Reset();
  overlays_->CloseAll();
  guide_atlas_.Release();
}

void FunctionGuide::StopGuideByModuleName(std::string_view module_name) {
  if (run_ && !module_name.empty() && run_->Row().guide_main_module == module_name) EndGuide();
}

// ---- Running ----

bool FunctionGuide::IsPausing() const {
  return pause_holders.Any() || ActorServices::Instance().is_story_playing();
}

// Tutorials have no master switch: nothing ever turns them off, so the check and the task and level
// triggers always run. A tutorial past its last step ends here, before the built-in guides are
// tried. The plain rule lets the welcome or the birth guide, when it counts in that same check,
// keep a finished tutorial's skip button up and its hidden windows hidden until a later check.
void FunctionGuide::Check() {
  if (IsPausing()) return;
  if (run_) run_->CheckConfigGuide();
  if (run_ && run_->IsOver()) EndGuide();
  if (!run_) built_in_->CheckDefinedGuide();
}

void FunctionGuide::StartNextStep() {
  if (const std::shared_ptr<GuideRun> run = run_) run->StartNextStep();
}

void FunctionGuide::OnDragUiComplete() {
  if (overlays_->dragui_view.IsOpen()) StartNextStep();
}

void FunctionGuide::RegisterFastModeClicks(TaskGuide& tasking) {
  using enum FastModeClick;
  auto& clicks = tasking.fast_mode_clicks;
  scope_ += clicks.Register(kUseItemPrompt, [this] { item_prompts_.PassOverOffer(); });
  scope_ +=
      clicks.Register(kGesture, [this] { overlays_->gesture_view.OnLineGesture(GameMath::DirUp); });
  scope_ += clicks.Register(kDrag, [this] { OnDragUiComplete(); });
  scope_ += clicks.Register(kGuideMask, [this] { overlays_->ClickGuideMask(); });
  scope_ +=
      clicks.Register(kIntroduction, [this] { overlays_->introduce_view.ClickAreaHandler(); });
}

bool FunctionGuide::GetIsOnMountGuiding() const { return overlays_->gesture_view.IsOpen(); }

void FunctionGuide::WelcomeTwoViewOpen() { built_in_->WelcomeTwoViewOpen(); }

}  // namespace corvanth
