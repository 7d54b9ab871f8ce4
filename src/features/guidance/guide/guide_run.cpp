#include "features/guidance/guide/guide_run.h"

#include "base/log.h"
#include "base/text.h"
#include "features/guidance/guide/overlays/guide_overlays.h"
#include "features/hud/hud_api.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/guide_ui_name.h"
#include "framework/resources/res_path.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/view_manager.h"

namespace corvanth {
namespace {

using GuideParams::GetParam;
using enum GuideTarget::Kind;

std::string Part(std::string_view text, int position) {
  return GetParam(text, position).value_or("");
}

GuideTarget GetGuideUi(const GuideStep& step, std::string_view ui_name,
                       const GuideTargets::Params& params) {
  return GuideTargets::Instance().Find(step.module_name, ui_name, params).value_or(GuideTarget{});
}

GuideTarget TargetOf(const GuideStep& step) {
  return GetGuideUi(step, Part(step.ui_name, 1), GetParam(step.ui_param));
}

}  // namespace

void GuideRun::StartNextStep() {
  if (is_stopped_) return;
  overlays_.ClosePointers();
  overlays_.dragui_view.Close();
  do {
    ++cur_guide_step_;
  } while (Step() && Step()->IsSkipped());
  CheckConfigGuide();
}

std::function<void()> GuideRun::StepEnder() {
  return [weak = weak_from_this(), position = cur_guide_step_] {
    const std::shared_ptr<GuideRun> run = weak.lock();
    if (run && run->cur_guide_step_ == position) run->StartNextStep();
  };
}

void GuideRun::CheckConfigGuide() {
  if (IsOver() || is_pausing_()) return;
  const std::shared_ptr<GuideRun> keep_alive = shared_from_this();
  if (cur_guide_step_ == 1) ViewManager::Instance().CloseAllView();
  if (IsOver()) return;
  PlayVoice(*Step());
  Act(*Step());
}

void GuideRun::PlayVoice(const GuideStep& step) {
  if (step.offset_x.empty() || play_audio_index_ >= cur_guide_step_) return;
  play_audio_index_ = cur_guide_step_;
  AudioManager::Instance().PlayEffect(ResPath::GetOtherAudioEffectResPath(step.offset_x),
                                      AudioInterval::Common);
}

void GuideRun::Act(const GuideStep& step) {
  switch (step.step_type) {
    case GuideStepType::Arrow:
    case GuideStepType::BelleGuidance:
      return PointAtTarget(step);
    case GuideStepType::AutoOpenView:
    case GuideStepType::AutoCloseView:
      return SwitchWindow(step);
    case GuideStepType::Gesture:
      return AwaitGesture(step);
    case GuideStepType::DragUi:
      return ShowDrag(step);
    case GuideStepType::Introduce:
      return Introduce(step);
    case GuideStepType::AutoOperate:
      return Operate(step);
    case GuideStepType::CloseAllView:
      ViewManager::Instance().CloseAllView();
      return StartNextStep();
  }
  Stop();
}

void GuideRun::PointAtTarget(const GuideStep& step) {
  const GuideTarget target = TargetOf(step);
  if (target.kind == NextGuideStepFlag) return StartNextStep();
  if (target.kind == EndGuideFlag) return Stop();
  if (!target.node || !target.node->IsShown()) {
    // A mask with its hole over nothing would only keep the player from bringing the control back.
    overlays_.ClosePointers();
    return ReportMissing(step);
  }
  // A tab's step ends when its window says that the tab is shown.
  const bool ends_on_tap = step.ui_name != GuideUIName::Tab;
  overlays_.UpdateGuideStep(target, step, ends_on_tap ? StepEnder() : nullptr);
}

void GuideRun::SwitchWindow(const GuideStep& step) {
  const std::string module_name = Part(step.step_param, 1);
  if (module_name.empty()) return;
  if (step.step_type == GuideStepType::AutoOpenView) {
    FunOpen::Instance().OpenViewByName(module_name);
  } else if (module_name == GuideModuleName::MainUIView) {
    FoldHudMenu();
  } else {
    // The automatic add-friend window would close here too, by its view name (KeyAddFriend); the
    // client has no such window, so that name closes nothing and the step goes on.
    ViewManager::Instance().CloseOneView(module_name);
  }
  StartNextStep();
}

// The HUD's menu covers its skill buttons, so a tutorial about them first puts it away. The plain
// rule asks the HUD to hide its menu with a call that does nothing, which leaves the menu over the
// very buttons the next step points at.
void GuideRun::FoldHudMenu() {
  if (hud::IsMenuOpen()) {
    hud::ChangeBottomOnOffBtnState();
  }
}

void GuideRun::AwaitGesture(const GuideStep& step) {
  FunGestureView& view = overlays_.gesture_view;
  if (!view.IsOpen()) view.Open();
  view.SetGestureCallBack(ParseInt(Part(step.step_param, 1)), StepEnder());
}

void GuideRun::ShowDrag(const GuideStep& step) {
  FunDragUiView& view = overlays_.dragui_view;
  if (view.IsOpen()) return;
  const std::string from_param = GetParam(step.step_param, 3).value_or("1");
  const GuideTarget from = GetGuideUi(step, Part(step.step_param, 1), {from_param});
  const GuideTarget to = GetGuideUi(step, Part(step.step_param, 2), {"1"});
  if (from.kind == NextGuideStepFlag || to.kind == NextGuideStepFlag) return StartNextStep();
  if (!from.node || !to.node) return ReportMissing(step);
  view.Open();
  view.SetDragBetweenUi(*from.node, *to.node, StepEnder());
  view.SetDragImgPath(from.drag_image);
}

void GuideRun::Introduce(const GuideStep& step) {
  const GuideStep* next = row_.GetGuideStepCfg(cur_guide_step_ + 1);
  const bool goes_on = next && !next->IsSkipped() && next->step_type == GuideStepType::Introduce;
  IntroduceView& view = overlays_.introduce_view;
  view.SetClickCallBack(StepEnder());
  view.SetIsNeedCloseOnClick(!goes_on);
  view.StartIntroduce(step.Words());
}

void GuideRun::Operate(const GuideStep& step) {
  const GuideTarget target = TargetOf(step);
  if (target.kind != NextGuideStepFlag) {
    target.Press();
    if (step.ui_name == GuideUIName::GuideFunBtn && !hud::IsMenuOpen()) {
      hud::ChangeBottomOnOffBtnState();
    }
  }
  StartNextStep();
}

// Names the step's module, its control and the first two of its parameters: for a drag, the two
// controls of step_param; else the first part of ui_name and the first two parts of ui_param.
// The plain rule logs again at every check while the target stays away, five lines a second for as
// long as the player leaves its window closed; one line a step says the same.
void GuideRun::ReportMissing(const GuideStep& step) {
  if (std::exchange(reported_step_, cur_guide_step_) == cur_guide_step_) return;
  const bool is_girl = step.step_type == GuideStepType::BelleGuidance;
  const bool is_drag = step.step_type == GuideStepType::DragUi;
  const std::string_view params = is_drag ? step.step_param : step.ui_param;
  DebugLog(
      "%s %s %s %s %s", is_girl ? "No ui found for the belle guide ----->" : "No ui found ----->",
      step.module_name, is_drag ? "" : Part(step.ui_name, 1), Part(params, 1), Part(params, 2));
}

}  // namespace corvanth
