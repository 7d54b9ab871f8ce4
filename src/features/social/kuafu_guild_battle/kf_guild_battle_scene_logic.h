#pragma once

#include "world/logic/instance_logics.h"

namespace corvanth {

// A city of the cross-server guild battle. Each city is a scene of its own, so every change of
// city leaves one logic and enters another: the city list and the follow view are shown again
// each time. Enemies go by the attack mode; automatic battle takes on a nearby enemy player
// before anything else, and keeps any live enemy it has.
class KfGuildBattleSceneLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  bool GuaiJiMonsterUpdate(double now, double elapsed) override;
  bool IsGuiJiMonsterEnemy(const SceneObj& object) const override;
};

}  // namespace corvanth
