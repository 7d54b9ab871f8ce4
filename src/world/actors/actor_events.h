#pragma once

#include "base/event_bus.h"
#include "base/geometry.h"

namespace corvanth {

class Character;
class MainRole;
class Role;
class RoleField;

namespace ObjectEventType {

inline constexpr Event<Character*> OBJ_DEAD{"OBJ_DEAD"};
// For whoever shows a target's bars. The shield's character is null when a monster loses a buff.
inline constexpr Event<Character*> OBJ_HP_CHANGE{"OBJ_HP_CHANGE"};
inline constexpr Event<Character*> OBJ_HUDUN_CHANGE{"OBJ_HUDUN_CHANGE"};
// A field of a role's record was set, and the role already shows it.
inline constexpr Event<Role*, RoleField> ROLE_VO_CHANGE{"ROLE_VO_CHANGE"};

inline constexpr Event<TilePos> MAIN_ROLE_POS_CHANGE{"MAIN_ROLE_POS_CHANGE"};
inline constexpr Event<> MAIN_ROLE_MOVE_START{"MAIN_ROLE_MOVE_START"};
inline constexpr Event<> MAIN_ROLE_MOVE_END{"MAIN_ROLE_MOVE_END"};
// With the skill id.
inline constexpr Event<int> MAIN_ROLE_USE_SKILL{"MAIN_ROLE_USE_SKILL"};
inline constexpr Event<MainRole*> MAIN_ROLE_DEAD{"MAIN_ROLE_DEAD"};
inline constexpr Event<MainRole*> MAIN_ROLE_REALIVE{"MAIN_ROLE_REALIVE"};
// It is on a long automatic walk, on foot, and may ride.
inline constexpr Event<> MAIN_ROLE_WANTS_MOUNT{"MAIN_ROLE_WANTS_MOUNT"};

}  // namespace ObjectEventType
}  // namespace corvanth
