#pragma once

#include "world/logic/cross_server_logics.h"
#include "world/logic/idle_wander.h"
#include "world/logic/instance_logics.h"

namespace corvanth {

// The last-man-standing battle: everyone is an enemy and every other fighter is masked. Inside,
// the dungeon follow panel and the special-skill panel stand, the role fights on foot in the
// attack mode against all, and automatic battle wanders to find someone when idle. Leaving gives
// back the attack mode the role came in with.
class ChaoswarFbSceneLogic : public CommonActivityLogic {
 public:
  // A fighter's own streak shows on its board from this many kills.
  static constexpr int kShownStreak = 3;

  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  void Update(double now, double elapsed) override;

  Verdict IsRoleEnemy(const Role&, const Role&) const override { return {.yes = true}; }
  void GuaiJiRoleUpdate(double now, double elapsed) override;
  SceneObj* GetGuiJiMonsterEnemy(double squared_radius) const override;
  double GetMoveObjAllInfoFrequency() const override { return kMoveObjSeconds; }

  NameBoardText GetRoleNameBoardText(const RoleVo& role) const override;
  NameBoardText GetGuildNameBoardText(const RoleVo&) const override { return {}; }

  const IdleWander& Wander() const { return wander_; }
  std::optional<int> KeptMode() const { return before_act_mode_.Mode(); }

 private:
  // Asked of the base, which never polls in this scene.
  static constexpr double kMoveObjSeconds = 3;

  IdleWander wander_;
  KeptAttackMode before_act_mode_;
};

}  // namespace corvanth
