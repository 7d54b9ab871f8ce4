#pragma once

#include "world/logic/instance_logics.h"

namespace corvanth {

// The couple dungeon: its task panel stands while the couple is inside, the role goes on foot,
// and leaving brings the dungeon's tab back while entries or purchases are left. The couple fight
// side by side: no other player is an enemy, and automatic battle keeps whatever it has in hand
// unless that is a player.
class QingYuanSceneLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;

  Verdict IsRoleEnemy(const Role&, const Role&) const override {
    return FbRules::NoRoleIsEnemy(true);
  }
  bool IsGuiJiMonsterEnemy(const SceneObj& target) const override {
    return FbRules::KeepsAnyTargetButARole(target);
  }
  double GetMoveObjAllInfoFrequency() const override { return kMoveInfoEvery; }

 private:
  static constexpr double kMoveInfoEvery = 5;
};

}  // namespace corvanth
