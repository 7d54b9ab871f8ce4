#pragma once

#include "world/logic/instance_logics.h"

namespace corvanth {

// The bathing scene of the hot spring, home and cross-server alike. Its two panels stand while the
// player bathes, nobody rides, and no role is an enemy. Leaving washes every bathing pose off the
// main role's record, so that the next scene shows it as usual.
class HotSpringSceneLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  Verdict IsRoleEnemy(const Role& other, const Role& self) const override;
  // The HUD counts down to the next stage of the cross form.
  static void OpenActivitySceneCd();
};

}  // namespace corvanth
