#include "world/scene/role_shielding.h"

#include "base/maths.h"
#include "base/timers.h"
#include "framework/util/fps_sample_util.h"
#include "player/settings/setting_ctrl.h"
#include "world/actors/main_role.h"
#include "world/scene/scene.h"
#include "world/scene/scene_effects.h"
#include "world/scene/world_events.h"

namespace corvanth {
namespace {

using enum SETTING_TYPE;

// How long the lighter picture is given to take effect before the warning may end.
constexpr double kFpsWarningSeconds = 4;

void ShowFollower(const Role& role, SceneObjType kind, bool visible) {
  if (Character* follower = role.GetFollower(kind)) follower->GetModel().SetVisible(visible);
}

// A shielded player leaves its shadow, so that the place does not look empty. Showing a player
// again would show every piece, its title too; the title keeps to the titles switch instead, or
// every refresh of the shielding would bring back the titles that the player switched off.
void Shield(Role& role, bool hide, bool hide_title) {
  RolePieces shown = RolePieces::All(!hide);
  shown.shadow = true;
  shown.title = !hide && !hide_title;
  RoleShielding::SetRoleReleateVisible(role, shown);
}

}  // namespace

RoleShielding::RoleShielding(Scene& scene) : scene_(scene) {
  scope_ +=
      GlobalEventSystem::Bind(SettingEventType::SYSTEM_SETTING_CHANGE,
                              [this](SETTING_TYPE type, bool on) { OnSysSettingChange(type, on); });
  scope_ += scene.Objects().deleting.Connect([this](SceneObj* object) {
    if (object->GetType() == SceneObjType::Role) limit_appear_role_list_.erase(object->GetObjId());
  });
  FpsSampleUtil& sampler = FpsSampleUtil::Instance();
  scope_ +=
      sampler.low_fps_warned.Connect([this](double shortfall) { LowFpsWarnCallback(shortfall); });
  scope_ += sampler.low_fps_warning_ended.Connect([this] { CancleLowFpsWarnCallback(); });
}

void RoleShielding::OnSysSettingChange(SETTING_TYPE type, bool on) {
  // The server's acknowledgement announces every setting again; the buffs follow a real change.
  const bool is_change = on != IsOn(type);
  switches_.erase(type);
  if (on) switches_.insert(type);
  switch (type) {
    case SHIELD_OTHERS:
    case SHIELD_SAME_CAMP:
      return RefreshPingBiRole();
    case SKILL_EFFECT:
      if (!is_change) return;
      for (Role& role : scene_.GetRoleList()) role.SetBuffVisible(!on);
      return;
    case SELF_SKILL_EFFECT:
      if (scene_.HasMainRole()) scene_.GetMainRole().SetBuffVisible(!on);
      return;
    case CLOSE_TITLE:
      return RefreshTitleView(on);
    case CLOSE_MONSTER:
      return RefreshPingBiMonster();
    case FLOWER_EFFECT:
      return scene_.Effects().CheckSceneEffect();
    default:
      return;
  }
}

void RoleShielding::RefreshPingBiRole() {
  RefreshTitleView(IsOn(CLOSE_TITLE));
  for (Role& robot : scene_.Objects().OfKind<Role>(SceneObjType::Robert))
    RefreshPingBiRobertOne(robot);
  for (Role& role : scene_.GetRoleList()) RefreshPingBiRoleOne(role);

  ShieldMode mode = GetIsPingbiFriendRole() ? ShieldMode::kSameCamp : ShieldMode::kNone;
  if (GetIsPingbiOtherRole()) mode = ShieldMode::kOthers;
  GlobalEventSystem::Fire(SceneEventType::SHIELD_MODE_CHANGE, mode);
}

void RoleShielding::RefreshPingBiRoleOne(Role& role) {
  if (!role.IsMainRole() && !GetIsInAppearLimitList(role)) RefreshPingBiRobertOne(role);
}

void RoleShielding::RefreshPingBiRobertOne(Role& robot) {
  Shield(robot, IsNeedPingBiRole(robot) && !ISIgnorePingbiScene(), IsOn(CLOSE_TITLE));
}

void RoleShielding::RefreshPingBiMonster() {
  for (SceneObj& monster : scene_.Objects().OfKind(SceneObjType::Monster))
    RefreshPingBiOneOne(monster);
}

void RoleShielding::RefreshPingBiOneOne(SceneObj& monster) const {
  monster.GetModel().SetVisible(!IsPingBiMonster());
}

void RoleShielding::RefreshTitleView(bool hide) {
  if (scene_.HasMainRole()) scene_.GetMainRole().SetTitleLayerVisible(!hide);
  // A player that the appearance limit hides loses its titles as a shielded one does. The plain
  // rule asks the settings alone, and switching titles on would float a title over a player who
  // is not drawn.
  for (Role& role : scene_.GetRoleList()) {
    const bool is_hidden = IsNeedPingBiRole(role) || GetIsInAppearLimitList(role);
    role.SetTitleLayerVisible(!hide && !is_hidden, is_hidden);
  }
}

bool RoleShielding::IsNeedPingBiRole(const Role& role) const {
  if (role.GetVo().is_shadow == 1) return false;
  if (GetIsPingbiOtherRole()) return !role.IsAtkMainRole();
  return GetIsPingbiFriendRole() && scene_.IsFriend(role);
}

bool RoleShielding::ISIgnorePingbiScene() const {
  return scene_.GetSceneType() == SceneType::Kf_OneVOne;
}

bool RoleShielding::GetIsHidedRole(const Role& role) { return !role.GetModel().IsVisible(); }

void RoleShielding::SetRoleReleateVisible(Role& role, const RolePieces& shown) {
  if (role.GetVo().is_shadow == 1) return;
  role.GetModel().SetVisible(shown.body);
  role.SetTitleLayerVisible(shown.title);
  role.SetShadowVisible(shown.shadow);
  ShowFollower(role, SceneObjType::PetObj, shown.pet);
  ShowFollower(role, SceneObjType::TruckObj, shown.truck);
  ShowFollower(role, SceneObjType::ShenJiangObj, shown.shenjiang);
  ShowFollower(role, SceneObjType::SoulBoyObj, shown.soulboy);
  ShowFollower(role, SceneObjType::JingLingObj, shown.soulboy);
  ShowFollower(role, SceneObjType::XiaoGuiObj, shown.xiaogui);
  // The small pet is none of these: it stays in sight whatever is hidden of its owner.
}

void RoleShielding::SetRoleAllReleateVisible(Role& role, bool visible) {
  SetRoleReleateVisible(role, RolePieces::All(visible));
}

void RoleShielding::HideOwn(SceneObjType follower, bool hide) {
  if (hide == IsOwnHidden(follower)) return;
  hidden_own_.erase(follower);
  if (hide) hidden_own_.insert(follower);
  RefreshPingBiRole();
  if (scene_.HasMainRole()) ShowFollower(scene_.GetMainRole(), follower, !hide);
}

void RoleShielding::Admit(Role& role) {
  role.SetBuffVisible(!IsOn(role.IsMainRole() ? SELF_SKILL_EFFECT : SKILL_EFFECT));
  if (role.IsMainRole()) {
    role.SetTitleLayerVisible(!IsOn(CLOSE_TITLE));
    for (const SceneObjType follower : hidden_own_) ShowFollower(role, follower, false);
  } else if (IsNeedLimitAppear()) {
    AddToAppearLimitList(role);
  } else {
    RefreshPingBiRoleOne(role);
  }
}

// The count was meant to keep the fake players that have gone until the next scene. It counts
// those in view instead: the fake players of a town come and go all the time, and counted after
// they left, they would push the count over the limit and hide the looks of players still there.
int RoleShielding::TotalRoleCount() const {
  return scene_.GetRoleList().size() + scene_.Objects().OfKind(SceneObjType::Robert).size();
}

bool RoleShielding::IsNeedLimitAppear() const { return TotalRoleCount() > max_appear_role_count_; }

// A mirror image is never marked. The plain rule would mark it without hiding it, and a marked
// mirror image would then stand for a hidden player when a lower limit counts its surplus: one
// player more than the limit would stay drawn.
void RoleShielding::AddToAppearLimitList(Role& role) {
  if (role.GetType() != SceneObjType::Role || role.GetVo().is_shadow == 1) return;
  limit_appear_role_list_.insert(role.GetObjId());
  SetRoleAllReleateVisible(role, false);
}

void RoleShielding::RemoveFromAppearLimitList(Role& role) {
  if (role.GetType() != SceneObjType::Role) return;
  limit_appear_role_list_.erase(role.GetObjId());
  RefreshPingBiRoleOne(role);
}

bool RoleShielding::GetIsInAppearLimitList(const SceneObj& object) const {
  return object.GetType() == SceneObjType::Role &&
         limit_appear_role_list_.contains(object.GetObjId());
}

void RoleShielding::RefreshAppearLimitList() {
  for (Role& role : scene_.GetRoleList()) {
    if (GetIsInAppearLimitList(role)) SetRoleAllReleateVisible(role, false);
  }
}

void RoleShielding::SetMaxAppearRoleCount(int count) {
  const int limit = std::clamp(count, SceneAppearRoleCount::Min, SceneAppearRoleCount::Max);
  if (limit >= std::exchange(max_appear_role_count_, limit)) return;
  for (Role& role : scene_.GetRoleList()) {
    if (TotalRoleCount() - std::ssize(limit_appear_role_list_) <= limit) return;
    AddToAppearLimitList(role);
  }
}

void RoleShielding::LiftAppearLimit() {
  max_appear_role_count_ = std::numeric_limits<int>::max();
  for (Role& role : scene_.GetRoleList()) RemoveFromAppearLimitList(role);
}

void RoleShielding::LowFpsWarnCallback(double shortfall) {
  GlobalEventSystem::Fire(SceneEventType::LOW_FPS_WARNING, true);
  for (const SETTING_TYPE type : {CLOSE_TITLE, SKILL_EFFECT, FLOWER_EFFECT}) {
    SettingCtrl::Instance().ChangeSetting({{type, true}});
  }
  fpswarn_delay_timer_ = GlobalTimerQuest::AddDelayTimer(
      [] { FpsSampleUtil::Instance().CanCleLowFpsWarn(); }, kFpsWarningSeconds);
  SetMaxAppearRoleCount(FloorToInt(SceneAppearRoleCount::Max * (1 - shortfall)));
}

void RoleShielding::CancleLowFpsWarnCallback() {
  GlobalEventSystem::Fire(SceneEventType::LOW_FPS_WARNING, false);
  SetMaxAppearRoleCount(SceneAppearRoleCount::Max);
}

void RoleShielding::RefleshCheckEnemyIgnogreFilter(const SceneObj& target) {
  if (!GetIsPingbiOtherRole() && GetIsPingbiFriendRole() && scene_.IsFriend(target)) {
    filter_ = {true, true, true};
  }
}

}  // namespace corvanth
