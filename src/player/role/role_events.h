#pragma once

#include "base/event_bus.h"
#include "protocol/role.h"

namespace corvanth {

// What RoleCtrl tells the layers above it.
namespace RoleEventType {

// The full information has arrived. These two come in this order, before RECV_MAIN_ROLE_INFO: the
// scene makes the main role on the first, and the HUD opens on the second.
inline constexpr Event<> CREATE_MAIN_ROLE{"CREATE_MAIN_ROLE"};
inline constexpr Event<> MAIN_ROLE_CREATED{"MAIN_ROLE_CREATED"};

// Messages about any object in view, for the scene to apply to it. RoleCtrl itself writes the main
// role's record: just after the first of these, so that a heal can be told, and before the others.
inline constexpr Event<SCRoleAttributeValue> OBJ_ATTRIBUTE_VALUE{"OBJ_ATTRIBUTE_VALUE"};
inline constexpr Event<SCLevelChange> OBJ_LEVEL_CHANGE{"OBJ_LEVEL_CHANGE"};
inline constexpr Event<SCRoleChangeProf> OBJ_PROF_CHANGE{"OBJ_PROF_CHANGE"};
inline constexpr Event<SCRoleNameColorChange> OBJ_NAME_COLOR_CHANGE{"OBJ_NAME_COLOR_CHANGE"};
inline constexpr Event<SCRoleResetName> OBJ_NAME_CHANGE{"OBJ_NAME_CHANGE"};
inline constexpr Event<SCSpecialParamChange> OBJ_SPECIAL_PARAM_CHANGE{"OBJ_SPECIAL_PARAM_CHANGE"};

// After a level message or a rename reply for the main role; the full information fires neither.
inline constexpr Event<> MAIN_ROLE_LEVEL_CHANGE{"MAIN_ROLE_LEVEL_CHANGE"};
inline constexpr Event<> MAIN_ROLE_RENAMED{"MAIN_ROLE_RENAMED"};
inline constexpr Event<SCChaExpChange> MAIN_ROLE_EXP_GAIN{"MAIN_ROLE_EXP_GAIN"};
// With the hit points regained.
inline constexpr Event<int64_t> MAIN_ROLE_RECOVER{"MAIN_ROLE_RECOVER"};
// Also when only the shares have changed, and not their total.
inline constexpr Event<> CAPABILITY_CHANGE{"CAPABILITY_CHANGE"};
inline constexpr Event<SCRoleExpExtraPer> EXP_EXTRA_CHANGE{"EXP_EXTRA_CHANGE"};
inline constexpr Event<SCCommonInfo> COMMON_INFO{"COMMON_INFO"};
// With the boss's object id.
inline constexpr Event<int> BOSS_OWNERS_CHANGE{"BOSS_OWNERS_CHANGE"};
// The player has agreed to fly to a player who was sought.
inline constexpr Event<SCSeekRoleInfo> FLY_TO_SOUGHT_ROLE{"FLY_TO_SOUGHT_ROLE"};

}  // namespace RoleEventType

namespace OtherEventType {
// With another player's role id, and whether they are online.
inline constexpr Event<int64_t, bool> ROLE_ONLINE_CHANGE{"ROLE_ONLINE_CHANGE"};
}  // namespace OtherEventType

}  // namespace corvanth
