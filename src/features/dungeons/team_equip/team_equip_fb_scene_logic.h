#pragma once

#include "world/logic/instance_logics.h"

namespace corvanth {

// The team equipment dungeon: its panel stands while the party is in the layer, and its result
// brings the player back to its tab in the hall.
class TeamEquipFbSceneLogic : public CommonFbLogic {
 public:
  static constexpr double kMoveInfoSeconds = 3;

  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  double GetMoveObjAllInfoFrequency() const override { return kMoveInfoSeconds; }
};

}  // namespace corvanth
