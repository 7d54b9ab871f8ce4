#pragma once

#include "base/token.h"
#include "world/logic/instance_logics.h"

namespace corvanth {

// The waiting and fighting scenes of the cross one-against-many contest. Sides are told by the
// roles' special_param for every object, without the usual tests; automatic battle fights only
// the targeted enemy role and stays in role mode.
class KFOneVsNSportSceneLogic : public CrossServerSceneLogic {
 public:
  static constexpr double kMarkDelaySeconds = 0.5;

  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;

  Verdict IsEnemy(const SceneObj& object, const Role& self) const override;
  bool IsGuiJiMonsterEnemy(const SceneObj& target) const override;
  SceneObj* GetGuiJiMonsterEnemy(double squared_radius) const override;
  void GuaiJiRoleUpdate(double now, double elapsed) override;

 private:
  Token mark_;
};

}  // namespace corvanth
