#pragma once

#include "world/logic/idle_wander.h"
#include "world/logic/instance_logics.h"

namespace corvanth {

// The honour hall's tower, where everyone fights everyone. The follow panel and the activity's
// count-down stand while the player is in the tower, and a move between two of its layers keeps
// both. Automatic battle turns on roles first, keeps any live enemy, and wanders when idle.
// Names show as they are, the player's own white and all others red.
class KfHonorhallsSceneLogic : public CrossServerSceneLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  void Update(double now, double elapsed) override;

  Verdict IsRoleEnemy(const Role& other, const Role& self) const override;
  bool IsGuiJiMonsterEnemy(const SceneObj& target) const override;
  SceneObj* GetGuiJiMonsterEnemy(double squared_radius) const override;
  void GuaiJiRoleUpdate(double now, double elapsed) override;

  NameBoardText GetRoleNameBoardText(const RoleVo& role) const override;
  NameBoardText GetGuildNameBoardText(const RoleVo&) const override { return {}; }

  const IdleWander& Wander() const { return wander_; }

 private:
  IdleWander wander_;
};

}  // namespace corvanth
