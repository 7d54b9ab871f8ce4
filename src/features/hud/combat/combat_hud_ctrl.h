#pragma once

#include <string>

#include "base/handle.h"
#include "base/seam.h"
#include "framework/base_controller.h"

namespace corvanth {

class SceneObj;

// Plugs combat into the HUD: the target's panels, nearby players, counter-attacks and buffs.
class CombatHudCtrl : public BaseController, public Singleton<CombatHudCtrl> {
 public:
  CombatHudCtrl();

  // The anger that killing the boss adds, in the lairs that count it.
  Seam<int(int boss_id)> boss_anger{"boss_anger"};
  // The guild that holds the drops of a hunted boss. Call FlushLootOwner when that changes.
  Seam<std::string(int monster_id)> loot_guild{"loot_guild"};
  static void FlushLootOwner();

 private:
  void OnTargetChange(SceneObj* object);

  Handle<SceneObj> target_;
};

REGISTER_CONTROLLER(CombatHudCtrl);

}  // namespace corvanth
