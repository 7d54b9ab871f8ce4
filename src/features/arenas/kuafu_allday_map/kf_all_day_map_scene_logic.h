#pragma once

#include "world/logic/instance_logics.h"

namespace corvanth {

// The cross boss map as a cross-server scene of its own: the dungeon's task follow stands in for
// the task list, and leaving is a dungeon's leave. No scene type selects this logic; the map's
// grounds are played by the cross boss logic.
class KfAllDayMapSceneLogic : public CrossServerSceneLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
};

}  // namespace corvanth
