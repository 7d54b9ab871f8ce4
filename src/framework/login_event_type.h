#pragma once

#include <optional>

#include "base/event_bus.h"
#include "framework/disconnect_reason.h"

namespace corvanth {

namespace LoginEventType {

// A connect has ended; the argument says whether it succeeded.
inline constexpr Event<bool> LOGIN_SERVER_CONNECTED{"LOGIN_SERVER_CONNECTED"};
inline constexpr Event<bool> GAME_SERVER_CONNECTED{"GAME_SERVER_CONNECTED"};
// An open connection has closed. There is no reason when the client closed it without giving one.
inline constexpr Event<std::optional<DisconnectReason>> LOGIN_SERVER_DISCONNECTED{
    "LOGIN_SERVER_DISCONNECTED"};
inline constexpr Event<std::optional<DisconnectReason>> GAME_SERVER_DISCONNECTED{
    "GAME_SERVER_DISCONNECTED"};

inline constexpr Event<> START_OPENING_ANIMATION{"START_OPENING_ANIMATION"};
inline constexpr Event<> END_OPENING_ANIMATION{"END_OPENING_ANIMATION"};
// The first scene's resources are preloaded behind the loading panel.
inline constexpr Event<> LOADING_COMPLETED{"LOADING_COMPLETED"};
// The game server has accepted the role.
inline constexpr Event<> ENTER_GAME_SERVER_SUCC{"ENTER_GAME_SERVER_SUCC"};
inline constexpr Event<> RECV_MAIN_ROLE_INFO{"RECV_MAIN_ROLE_INFO"};

}  // namespace LoginEventType
}  // namespace corvanth
