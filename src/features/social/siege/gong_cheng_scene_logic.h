#pragma once

#include "world/logic/instance_logics.h"

namespace corvanth {

// The siege battle: the panel and the buttons while the role is in it, and enemies by side. The
// defending guild is every attacker's enemy, while attacking guilds leave each other alone.
class SiegeBattleSceneLogic : public CommonActivityLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  Verdict IsRoleEnemy(const Role& other, const Role& self) const override;
  bool IsMonsterEnemy(const Monster& monster, const Role& self) const override;
  SceneObj* GetGuiJiMonsterEnemy(double squared_radius) const override;
};

}  // namespace corvanth
