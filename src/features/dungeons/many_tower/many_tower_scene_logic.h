#pragma once

#include "world/logic/instance_logics.h"

namespace corvanth {

// The team tower defence: its info panel and scene skills stand while the team is inside.
class ManyTowerSceneLogic : public CommonFbLogic {
 public:
  static constexpr double kMoveInfoSeconds = 1;

  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  bool CanGetMoveObj() const override { return true; }
  double GetMoveObjAllInfoFrequency() const override { return kMoveInfoSeconds; }
};

}  // namespace corvanth
