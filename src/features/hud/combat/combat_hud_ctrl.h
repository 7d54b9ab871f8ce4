#pragma once

#include "base/handle.h"
#include "framework/base_controller.h"

namespace corvanth {

class SceneObj;

// Plugs combat into the HUD: the target's panels, nearby players, counter-attacks and buffs.
class CombatHudCtrl : public BaseController, public Singleton<CombatHudCtrl> {
 public:
  CombatHudCtrl();

  // Redraws the loot owner of the target, after CombatHudSeams::loot_guild has changed its answer.
  static void FlushLootOwner();

 private:
  void OnTargetChange(SceneObj* object);

  Handle<SceneObj> target_;
};

}  // namespace corvanth
