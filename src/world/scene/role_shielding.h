#pragma once

#include <set>

#include "base/token.h"
#include "player/settings/setting_data.h"
#include "protocol/scene_obj_type.h"

namespace corvanth {

class Role;
class Scene;
class SceneObj;

namespace SceneAppearRoleCount {
inline constexpr int Max = 40;
inline constexpr int Min = 8;
}  // namespace SceneAppearRoleCount

// Rules of the enemy test that are lifted for one check.
struct CheckEnemyIgnoreFilter {
  bool is_ignore_self_insafe_area = false;
  bool is_ignore_other_insafe_area = false;
  bool is_ignore_self_attack_mode_peace = false;
};

// Which of a role's pieces are shown.
struct RolePieces {
  bool body = true;
  bool pet = true;
  bool truck = true;
  bool title = true;
  bool shadow = true;
  bool shenjiang = true;
  bool soulboy = true;  // And the spirit.
  bool xiaogui = true;  // The imp.

  static RolePieces All(bool on) { return {on, on, on, on, on, on, on, on}; }
};

// Hides what the display settings say, and the players beyond the appearance limit. What is
// hidden stays in the scene and keeps up with the server.
class RoleShielding {
 public:
  explicit RoleShielding(Scene& scene);

  // A display switch, as the scene has applied it.
  bool IsOn(SETTING_TYPE type) const { return switches_.contains(type); }
  bool GetIsPingbiOtherRole() const { return IsOn(SETTING_TYPE::SHIELD_OTHERS); }
  bool GetIsPingbiFriendRole() const { return IsOn(SETTING_TYPE::SHIELD_SAME_CAMP); }
  bool IsPingBiMonster() const { return IsOn(SETTING_TYPE::CLOSE_MONSTER); }

  // ---- Shielding ----

  void RefreshPingBiRole();
  void RefreshPingBiRoleOne(Role& role);
  void RefreshPingBiRobertOne(Role& robot);
  void RefreshPingBiMonster();
  void RefreshPingBiOneOne(SceneObj& monster) const;
  void RefreshTitleView(bool hide);
  bool IsNeedPingBiRole(const Role& role) const;
  bool ISIgnorePingbiScene() const;
  static bool GetIsHidedRole(const Role& role);
  // Mirror images are left alone.
  static void SetRoleReleateVisible(Role& role, const RolePieces& shown);
  static void SetRoleAllReleateVisible(Role& role, bool visible);

  // These hide the main role's own follower of that kind.
  void SetPingBiPet(bool hide) { HideOwn(SceneObjType::PetObj, hide); }
  void SetPingBiShenJiang(bool hide) { HideOwn(SceneObjType::ShenJiangObj, hide); }
  void SetPingBiSoulBoy(bool hide) { HideOwn(SceneObjType::SoulBoyObj, hide); }
  void SetPingBiJingLing(bool hide) { HideOwn(SceneObjType::JingLingObj, hide); }
  bool IsOwnHidden(SceneObjType follower) const { return hidden_own_.contains(follower); }

  // ---- The appearance limit. A player that it has hidden stays hidden while in view. ----

  // Applies the limit, or else the shielding, to a role that has just been made.
  void Admit(Role& role);
  bool IsNeedLimitAppear() const;
  void AddToAppearLimitList(Role& role);
  void RemoveFromAppearLimitList(Role& role);
  bool GetIsInAppearLimitList(const SceneObj& object) const;
  void RefreshAppearLimitList();
  void SetMaxAppearRoleCount(int count);
  // For measurements: every player is drawn until the limit is next set.
  void LiftAppearLimit();
  void ClearAppearLimitList() { limit_appear_role_list_.clear(); }

  // `shortfall` runs from 0 to 1.
  void LowFpsWarnCallback(double shortfall);
  void CancleLowFpsWarnCallback();

  // ---- The enemy test's filter ----

  const CheckEnemyIgnoreFilter& GetCheckEnemyIgnoreFilter() const { return filter_; }
  void ClearCheckEnemyIgnoreFilter() { filter_ = {}; }
  // Lets the player attack a chosen friend that same-camp shielding hides.
  void RefleshCheckEnemyIgnogreFilter(const SceneObj& target);

 private:
  void OnSysSettingChange(SETTING_TYPE type, bool on);
  void HideOwn(SceneObjType follower, bool hide);
  int TotalRoleCount() const;

  Scene& scene_;
  std::set<SETTING_TYPE> switches_;
  std::set<SceneObjType> hidden_own_;
  std::set<int> limit_appear_role_list_;
  int max_appear_role_count_ = SceneAppearRoleCount::Max;
  CheckEnemyIgnoreFilter filter_;
  Token fpswarn_delay_timer_;
  Scope scope_;
};

}  // namespace corvanth
