#pragma once

#include <vector>

#include "base/event_bus.h"
#include "framework/scene_events.h"
#include "protocol/scene.h"

// What features hear from the scene and its objects.

namespace corvanth {

class Role;
class SceneObj;
enum class GUAI_JI_TYPE;

enum class ShieldMode { kNone = 1, kOthers = 2, kSameCamp = 3 };

namespace SceneEventType {
// The server's order has been carried out, and loading has begun. With the scene's id and key.
inline constexpr Event<int, int> SCENE_ENTERED{"SCENE_ENTERED"};
// The player has taken over: whoever was steering the main role forgets what it had in mind.
inline constexpr Event<> CLEAR_ALL_OPERATE{"CLEAR_ALL_OPERATE"};
// The main role has died, with the automatic battle that it was in.
inline constexpr Event<GUAI_JI_TYPE> GUAJI_ENDED_BY_DEATH{"GUAJI_ENDED_BY_DEATH"};
// A tap has made the object the target.
inline constexpr Event<SceneObj*> OBJ_TAPPED{"OBJ_TAPPED"};
// Another player has come into view and is complete.
inline constexpr Event<Role*> ROLE_ENTERED_VIEW{"ROLE_ENTERED_VIEW"};
// The parameters in a gather's record have changed.
inline constexpr Event<SceneObj*> GATHER_CHANGED{"GATHER_CHANGED"};
inline constexpr Event<> MAIN_ROLE_RESET_POS{"MAIN_ROLE_RESET_POS"};
inline constexpr Event<std::vector<TeamMemberPos>> TEAM_MEMBER_POS{"TEAM_MEMBER_POS"};
inline constexpr Event<ShieldMode> SHIELD_MODE_CHANGE{"SHIELD_MODE_CHANGE"};
// True when the frame rate has dropped, false when the warning ends.
inline constexpr Event<bool> LOW_FPS_WARNING{"LOW_FPS_WARNING"};
}  // namespace SceneEventType

namespace ObjectEventType {
// The object is registered and whole. Objects that go with their scene are not announced.
inline constexpr Event<SceneObj*> OBJ_CREATE{"OBJ_CREATE"};
inline constexpr Event<SceneObj*> OBJ_DELETE{"OBJ_DELETE"};
inline constexpr Event<MonsterVo> VISIBLE_OBJ_ENTER_MONSTER{"VISIBLE_OBJ_ENTER_MONSTER"};
inline constexpr Event<> MAIN_ROLE_APPERANCE_CHANGE{"MAIN_ROLE_APPERANCE_CHANGE"};
// Of the main role.
inline constexpr Event<> START_GATHER{"START_GATHER"};
inline constexpr Event<> STOP_GATHER{"STOP_GATHER"};
}  // namespace ObjectEventType

namespace LayerEventType {
// A swipe across the world, with its direction number.
inline constexpr Event<int> LINE_GESTURE{"LINE_GESTURE"};
}  // namespace LayerEventType

}  // namespace corvanth
