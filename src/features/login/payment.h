#pragma once

#include <optional>
#include <string>

#include "base/token.h"
#include "protocol/pay_order.h"

namespace corvanth::login {

// The record that the desktop channel's stand-in is handed: the pay endpoint's address and the
// order, with a fresh id and signed with the game session's key. Nothing, with a warning, while
// the role has no session key or the pay host is unset, or is neither https nor on this machine.
std::optional<std::string> StandInOrder(PayKind kind, int money, int param);

// Hears the channel's report of each payment and tells the player of a refusal. Success is not
// told here: the game server's next top-up record says what arrived.
[[nodiscard]] Token HearPayResults();

}  // namespace corvanth::login
