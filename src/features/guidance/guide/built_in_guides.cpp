#include "features/guidance/guide/built_in_guides.h"

#include "features/guidance/guide/function_guide.h"
#include "features/guidance/guide/overlays/guide_overlays.h"
#include "features/guidance/tasks/npc_dialog.h"
#include "features/guidance/tasks/task_follow.h"
#include "features/hud/hud_api.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"
#include "ui/windows/view_manager.h"
#include "ui/windows/zorders.h"
#include "world/logic/base_scene_logic.h"
#include "world/scene/map_loading.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr int kFingerLevelLimit = 51;
constexpr int kHangupGuideLevelLimit = 130;
constexpr float kTaskFingerShift = 70;
// What tutorials call the first entry of the HUD's task list.
constexpr std::string_view kFirstTaskEntry = "main_ui_task";
constexpr std::string_view kEyeOpening = "OpenEye";

GuideStep FingerStep(float shift = 0) {
  GuideStep step;
  step.is_finger_effect = step.is_add_to_parent = true;
  step.offest_x = shift;
  return step;
}

// The role is known, and no login or loading screen hides it.
bool IsWorldOnShow() {
  if (!RoleData::Instance().RoleInfoIsOk() || !hud::IsOpen()) return false;
  const auto is_login = [](const Handle<ViewCore>& view) {
    return view && view->Settings().zodaer >= COMMON_CONSTS::ZORDER_LOGIN;
  };
  return !MapLoading::Instance().GetIsLoading() &&
         std::ranges::none_of(ViewManager::Instance().OpenViews().Views(), is_login);
}

}  // namespace

BuiltInGuides::BuiltInGuides(FunctionGuide& engine, GuideOverlays& overlays)
    : engine_(engine), overlays_(overlays) {
  hangup_step_.arrow_dir = "up";
  hangup_step_.arrow_tip = Json(Lang("Common", "StartHangup"));
  hangup_step_.is_modal = hangup_step_.is_rect_effect = true;
  scope_ += Tour::Add(welcome_view_);
  scope_ += Tour::Add(welcome_two_view_);
  scope_ += Tour::Add(std::string(kEyeOpening), [this] { OpenEye(); });
  scope_ += FunOpen::Instance().RegisterRoute(kEyeOpening, [this] { OpenEye(); });
  scope_ += GuideTargets::RegisteGetGuideUi(
      GuideModuleName::MainUIView, [](std::string_view ui_name, const GuideTargets::Params&) {
        return ui_name == kFirstTaskEntry ? TaskFollow::GetGuideUI() : std::nullopt;
      });
}

// The plain rule would ask the guides on every check, the login and loading screens included; a
// role of level 1 would then have its welcome opened, and its birth started, behind a screen that
// hides them, and be over before the world came into view. They wait for the world to be on show.
void BuiltInGuides::CheckDefinedGuide() {
  if (!IsWorldOnShow()) return;
  if (is_open_welcome_guide && CheckWelcomeGuide()) return;
  if (is_open_born_guide && CheckBornStory()) return;
  const bool is_offering = CheckKeyUseGuide();
  const bool points =
      !is_offering && ((is_open_dialog_guide && CheckDialoGuide()) ||
                       (is_open_taskfollow_guide && CheckTaskFollowGuide()) || CheckHangupGuide());
  // Left alone, a finger would stay on its node once these guides stop applying (past level 51,
  // say) and point for the rest of the game at an entry that nothing explains any more: it goes.
  if (std::exchange(is_pointing_, points) && !points) overlays_.ClosePointers();
}

// The checks for a playing cut-scene and a running birth are not repeated here: the tutorials'
// check stands still while a cut-scene plays, and the birth begins only once the welcome is over.
bool BuiltInGuides::CheckWelcomeGuide() {
  if (!is_welcome_guided_ && RoleData::Level() == 1) {
    is_welcome_guided_ = true;
    engine_.welcome_opening.Emit();
    welcome_view_.Open();
    is_open_born_guide = true;
  }
  return welcome_view_.IsOpen();
}

bool BuiltInGuides::CheckBornStory() {
  if (is_born_story_guided_) return false;
  is_born_story_guided_ = true;
  engine_.welcome_over.Emit();
  return true;
}

// One thing at a time: an offer to use an item keeps the fingers away. Its use button would be the
// click action, but no marker is placed over it, so there is nothing that a tap could pass it to.
bool BuiltInGuides::CheckKeyUseGuide() const {
  return (is_open_keyuse_guide || is_open_keyequip_guide) &&
         ItemPrompts::Instance().GetKeyUseGuideUI().has_value();
}

bool BuiltInGuides::CheckDialoGuide() {
  if (RoleData::Level() > kFingerLevelLimit || !NpcDialog::Instance().IsOpen()) return false;
  const std::optional<GuideTarget> target = NpcDialog::Instance().GetGuideUI();
  if (target) overlays_.UpdateGuideStep(*target, FingerStep());
  return target.has_value();
}

bool BuiltInGuides::CheckTaskFollowGuide() {
  if (RoleData::Level() > kFingerLevelLimit || !TaskFollow::GetVisible()) return false;
  const std::optional<GuideTarget> target = TaskFollow::GetGuideUI();
  if (!target) return false;
  overlays_.UpdateGuideStep(*target, FingerStep(kTaskFingerShift));
  // A tap of the finger itself leaves it on: the walk it starts has the same entry to follow.
  overlays_.KeepFingerOpen();
  return true;
}

bool BuiltInGuides::CheckHangupGuide() {
  const Scene& scene = Scene::Instance();
  if (!is_open_hangup_guide || scene.GetSceneType() == SceneType::Common) return false;
  if (is_pointing_ && scene.GetSceneLogic().GetIsGuaiJiing()) is_hangup_guided_in_cur_fuben_ = true;
  if (is_hangup_guided_in_cur_fuben_ || RoleData::Level() > kHangupGuideLevelLimit) return false;
  const std::optional<GuideTarget> target = hud::GetGuideHangup();
  const auto mark = [this] { is_hangup_guided_in_cur_fuben_ = true; };
  if (target) overlays_.UpdateGuideStep(*target, hangup_step_, mark);
  return target.has_value();
}

void BuiltInGuides::ClearFbHangupGuide() {
  is_hangup_guided_in_cur_fuben_ = false;
  overlays_.ClosePointers();
}

}  // namespace corvanth
