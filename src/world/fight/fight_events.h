#pragma once

#include <string>

#include "base/event_bus.h"

namespace corvanth {

class Role;
class SceneObj;

// Who last changed the main role's hit points, as markup. Both are empty when nobody did.
struct KillerText {
  std::string name = {};
  std::string level = {};  // Only a player has one.
};

namespace ObjectEventType {
// True for the main role's effects, false for another object's.
inline constexpr Event<bool> FIGHT_EFFECT_CHANGE{"FIGHT_EFFECT_CHANGE"};
}  // namespace ObjectEventType

namespace FightEventType {
// Before any hit shows: who dealt it (may be null), the id of who took it, and its FIGHT_TYPE.
inline constexpr Event<SceneObj*, int, int> OBJ_HIT{"OBJ_HIT"};
inline constexpr Event<KillerText> KILLER_CHANGE{"KILLER_CHANGE"};
// Another player has hurt the main role.
inline constexpr Event<Role*> MAIN_ROLE_BE_ATTACKED{"MAIN_ROLE_BE_ATTACKED"};
// A cast has been sent. Whoever carries the main role makes ready to fight.
inline constexpr Event<> MAIN_ROLE_START_ATK{"MAIN_ROLE_START_ATK"};
}  // namespace FightEventType

}  // namespace corvanth
