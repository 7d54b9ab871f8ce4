#pragma once

#include <string>

#include "base/seam.h"
#include "base/singleton.h"

namespace corvanth {

// Where features plug into the combat HUD. The HUD holds it from before any controller, so the
// features made ahead of the combat HUD's own controller (the bosses among them) can answer it.
class CombatHudSeams : public Singleton<CombatHudSeams> {
 public:
  // The anger that killing the boss adds, in the lairs that count it.
  Seam<int(int boss_id)> boss_anger{"boss_anger"};
  // The guild that holds the drops of a hunted boss. Call CombatHudCtrl::FlushLootOwner when that
  // changes.
  Seam<std::string(int monster_id)> loot_guild{"loot_guild"};
};

}  // namespace corvanth
