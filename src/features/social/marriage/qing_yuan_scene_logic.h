#pragma once

#include "world/logic/instance_logics.h"

namespace corvanth {

// The couple dungeon: its task panel stands while the couple is inside, the role goes on foot,
// and leaving brings the dungeon's tab back while entries or purchases are left.
class QingYuanSceneLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
};

}  // namespace corvanth
