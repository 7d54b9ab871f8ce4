#pragma once

#include "base/event_bus.h"
#include "protocol/scene_type.h"

// The steps of a scene change. The scene fires them; sound and the login listen from below.
namespace corvanth::SceneEventType {

// With the id of the scene that the server has ordered.
inline constexpr Event<int> SCENE_LOADING_STATE_ENTER{"SCENE_LOADING_STATE_ENTER"};
// A loading screen has closed.
inline constexpr Event<> SCENE_LOADING_STATE_QUIT{"SCENE_LOADING_STATE_QUIT"};
// With the old and the new type.
inline constexpr Event<SceneType, SceneType> SCENE_CHANGE_COMPLETE{"SCENE_CHANGE_COMPLETE"};

}  // namespace corvanth::SceneEventType

namespace corvanth::MainUIEventType {

// The HUD is up and the world is ready: the moment for a feature's first requests.
inline constexpr Event<> MAINUI_OPEN_COMLETE{"MAINUI_OPEN_COMLETE"};

}  // namespace corvanth::MainUIEventType
