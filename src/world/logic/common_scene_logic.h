/*
 * Declares the open world's logic, which extends entry and exit, polls for object positions in
 * some scenes and holds one timer.
 */
#pragma once

#include "world/logic/base_scene_logic.h"

namespace corvanth {

// The open world.
class CommonSceneLogic : public BaseSceneLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  bool CanGetMoveObj() const override;
  double GetMoveObjAllInfoFrequency() const override;

 private:
  Token kafu_delay_;
};

}  // namespace corvanth
