#pragma once

#include "world/logic/instance_logics.h"

namespace corvanth {

// The pond on the cross server. Entering it closes every window, asks for the ranking and counts
// down to the activity's end on the HUD; leaving it takes the rank drawer away.
class KfFishingSceneLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
};

}  // namespace corvanth
