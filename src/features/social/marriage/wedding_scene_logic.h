#pragma once

#include "world/logic/instance_logics.h"

namespace corvanth {

// The wedding banquet: its side panel stands while the role is in the banquet's scene, and the
// bow may be asked for again once the role has left.
class WeddingSceneLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
};

}  // namespace corvanth
