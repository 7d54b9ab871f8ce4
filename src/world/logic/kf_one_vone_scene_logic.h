#pragma once

#include <cstdint>

#include "world/logic/cross_server_logics.h"

namespace corvanth {

// The fight scene of the cross 1v1. Automatic battle fights the opponent alone, and only once the
// fight has started; the arena's feature shows its head panel over the stay.
class KfOneVOneSceneLogic : public CrossServerMemberLogic {
 public:
  // Before a fight start has been heard.
  static constexpr int64_t kNoFightStart = -1;

  KfOneVOneSceneLogic();

  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  SceneObj* GetGuiJiMonsterEnemy(double squared_radius) const override;

  // Copied from the arena's model on entering; a later start message does not change it.
  int64_t FightStartTime() const { return fight_start_timestmap_; }

 private:
  int64_t fight_start_timestmap_ = kNoFightStart;
};

}  // namespace corvanth
