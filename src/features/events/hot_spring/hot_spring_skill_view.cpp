/*
 * Turns a press on one of three buttons into a request to the server. OnClickSkill picks a target,
 * and either calls Arrive at once or binds it to the end of a walk. Arrive finds the target again
 * and checks the state of both roles, then sends the action or shows a reminder. move_event_ holds
 * the one walk that may be pending, and a new press that finds no target or needs a walk replaces
 * it. Separately, OnFlush shows how many snowballs and splashes are left today and disables a
 * button that has run out.
 */
#include "features/events/hot_spring/hot_spring_skill_view.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "engine/stage/stage.h"
#include "features/events/hot_spring/hot_spring_ctrl.h"
#include "features/events/hot_spring/hot_spring_data.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "ui/controls/number_bar.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "world/actors/actor_events.h"
#include "world/actors/main_role.h"
#include "world/logic/logic_consts.h"
#include "world/scene/hud_link.h"
#include "world/scene/scene.h"
#include "world/scene/target_selection.h"

namespace corvanth {
namespace {

// Clear of the HUD's bottom row of icons and the chat strip.
constexpr float kAboveBottom = 170;
constexpr Vec2 kSnowNumberAt{232, 2};
constexpr Vec2 kHotWaterNumberAt{372, 2};
constexpr Size kNumberSize{60, 24};

std::string ButtonName(int button) { return Format("layout_skill_item_%d", button); }

void Remind(std::string_view key) { SysMsgCtrl::ErrorRemind(Lang("HotSpring", key)); }

bool IsDazed(const Role& role) { return role.GetVo().is_in_snow || role.GetVo().is_in_hot_water; }

bool InWater(const Role& role) { return role.GetVo().is_in_hot_spring; }

// Whole tiles between the two, rounded down.
int TilesApart(const Role& a, const Role& b) {
  // Three tiles across and three down is a distance of about 4.24, which becomes 4 and so still
  // lies within the pair button's reach of 4.
  return static_cast<int>(std::floor(std::sqrt(DistanceSquared(a.GetLogicPos(), b.GetLogicPos()))));
}

}  // namespace

HotSpringSkillView::HotSpringSkillView(const HotSpringData& data)
    : XuiBaseView({.name = "HotSpringSkillView",
                   .config_tab = {{"hot_spring_ui_cfg", "layout_skill"}},
                   .texture_path_list = {"res/xui/hotspring.png"},
                   .is_modal = false,
                   .can_penetrate = true,
                   .reports_close_btn = false}),
      data_(data) {}

void HotSpringSkillView::LoadCallBack(int, int loaded_times) {
  // Runs its setup once, since a second pass would add another set of number bars to the panel.
  if (loaded_times > 1) return;
  for (int button = 0; button < kButtons; ++button) {
    OnClick(ButtonName(button), [this, button] { OnClickSkill(button); });
  }
  Node& root = *GetRootNode();
  root.SetScale(1);
  // Anchored at the middle of its bottom edge, so the position below centres the panel whatever
  // its width.
  root.SetAnchor({0.5, 0});
  root.SetPosition({Stage::Instance().ScreenSize().width / 2, kAboveBottom});
  Node& panel = GetNode("layout_skill");
  const std::string digits = ResPath::GetCommon("num_135_");
  const struct {
    int button;
    Vec2 at;
    std::string_view name;
  } bars[] = {{kSnowButton, kSnowNumberAt, "lbl_skill_num_1"},
              {kHotWaterButton, kHotWaterNumberAt, "lbl_skill_num_2"}};
  for (const auto& [button, at, name] : bars) {
    NumberBar& bar = panel.Add<NumberBar>(digits);
    bar.SetContentSize(kNumberSize);
    bar.SetAnchor({0, 0});
    bar.SetPosition(at);
    bar.SetName(name);
    // The pair button has no bar, so its slot stays null.
    skill_num_[static_cast<size_t>(button)] = &bar;
  }
}

// The bars are children of the panel, so the pointers to them are dropped when it is released.
void HotSpringSkillView::ReleaseCallBack() { skill_num_ = {}; }

// A walk that ends after the panel has gone acts on nothing.
void HotSpringSkillView::CloseCallBack(CloseReason) { move_event_.Reset(); }

void HotSpringSkillView::OnFlush(const FlushRequests&, int) {
  const std::optional<int> most = data_.GetHotSpringOtherCfg().game_day_max_times;
  // Without a configured limit there is nothing to count down from, and the buttons keep their
  // present state.
  if (!most) return;
  const HotSpringPlayerInfo& info = data_.GetHotspringPlayerInfo();
  FlushButton(kSnowButton, info.snow_times, *most, skill_num_[kSnowButton]);
  FlushButton(kHotWaterButton, info.intimidation_times, *most, skill_num_[kHotWaterButton]);
}

void HotSpringSkillView::FlushButton(int button, int used_times, int most_times, NumberBar* bar) {
  // Subtracted in 64 bits so that it cannot overflow, and held at zero: 7 used of 5 leaves 0, not
  // -2.
  const int64_t left = std::max<int64_t>(int64_t{most_times} - used_times, 0);
  if (bar) bar->SetNumber(left);
  const std::string name = ButtonName(button);
  GetNode(name).SetTouchEnabled(left > 0);
  // A layout names each node once, so each button's icon and caption carry its number.
  Image(Format("img_skill_%d", button)).SetGray(left == 0);
  Image(Format("img_word_%d", button)).SetGray(left == 0);
}

Role* HotSpringSkillView::ChooseTarget() {
  // A role selected on the HUD wins at whatever distance; the search below applies when nothing or
  // something other than a role is selected.
  if (SceneObj* selected = HudLink::GetTargetObj(); selected && selected->IsRole()) {
    return static_cast<Role*>(selected);
  }
  Scene& scene = Scene::Instance();
  // The limit is passed squared, like the distances in TilesApart before the root is taken.
  const double limit =
      double{COMMON_CONSTS::SELECT_OBJ_DISTANCE} * COMMON_CONSTS::SELECT_OBJ_DISTANCE;
  SceneObj* nearest = SelectObjHelper(scene.GetRoleList(), scene.GetMainRole().GetLogicPos(), limit,
                                      SelectType::Friend)
                          .object;
  return nearest && nearest->IsRole() ? static_cast<Role*>(nearest) : nullptr;
}

void HotSpringSkillView::OnClickSkill(int button) {
  Role* target = ChooseTarget();
  if (!target) {
    // The earlier press is given up too, so its walk no longer ends in an action.
    move_event_.Reset();
    return Remind("SelectTarget");
  }
  // Keeps the target's id and not its pointer, because the role may leave the scene during the
  // walk; Arrive looks the id up again.
  const Press press{.target_obj_id = target->GetObjId(), .button = button};
  // The clamp keeps the table lookup in range for an odd button number, which Arrive then ignores
  // in its default case.
  const int reach = kReach[static_cast<size_t>(std::clamp(button, 0, kButtons - 1))];
  Scene& scene = Scene::Instance();
  if (TilesApart(scene.GetMainRole(), *target) <= reach) return Arrive(press);
  move_event_.Reset();
  // Bound before the walk starts, so that an end reported while MoveToPos is still running is not
  // missed.
  move_event_ = GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_MOVE_END,
                                        [this, press] { Arrive(press); });
  scene.GetSceneLogic().MoveToPos(target->GetLogicPos(), reach, /*is_auto=*/true);
}

// Judged from where the player stands, however the walk ended.
void HotSpringSkillView::Arrive(std::optional<Press> press) {
  // The press comes in by value, so it outlives this reset, which lets go of the callback that
  // carried it.
  move_event_.Reset();
  Scene& scene = Scene::Instance();
  if (!press || !scene.HasMainRole()) return;
  const Role* target = scene.GetRoleByObjId(press->target_obj_id);
  if (!target) return;
  const MainRole& self = scene.GetMainRole();
  if (IsDazed(self)) return Remind("StateYunXuan");
  if (IsDazed(*target)) return Remind("StateYunXuanTarget");
  const int target_id = target->GetObjId();
  switch (press->button) {
    case kPairButton:
      if (InWater(*target) && InWater(self)) {
        return HotSpringCtrl::SendHotspringAction(target_id, HOTSPRING_ACTION_TYPE_SHUANGXIU);
      }
      // When neither is in the water, the player is told about their own place first.
      return Remind(InWater(self) ? "TargetRoleNotInHotSpring" : "MainRoleNotInHotSpring");
    case kSnowButton:
      if (self.GetVo().shuangxiu_state == 1) return Remind("CanNotAttack");
      // Snowballs need both roles out of the water, the reverse of the other two actions.
      if (!InWater(*target) && !InWater(self)) {
        return HotSpringCtrl::SendHotspringAction(target_id, HOTSPRING_ACTION_TYPE_SNOW);
      }
      return Remind(InWater(self) ? "CanNotThrowBall" : "CanNotThrowBallTargetInSpring");
    case kHotWaterButton:
      if (self.GetVo().shuangxiu_state == 1) return Remind("CanNotAttack");
      if (InWater(*target) && InWater(self)) {
        return HotSpringCtrl::SendHotspringAction(target_id, HOTSPRING_ACTION_TYPE_INTIMIDATION);
      }
      return Remind(InWater(self) ? "CanNotSplashHotWater" : "MainRoleNotInHotSpring");
    default:
      return;
  }
}

}  // namespace corvanth
