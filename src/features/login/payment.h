#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/token.h"
#include "protocol/pay_order.h"

namespace corvanth::login {

// Asks the operator's order endpoint, in the role's name, to open an order for that price, and
// hands `done` the record that the desktop channel's stand-in is given: where it pays, and the
// server's order id; or nothing when the server opened none. Nothing is asked, with a warning,
// while the role has no session key or the pay host is unset, or is neither https nor on this
// machine.
std::optional<Token> AskStandInOrder(PayKind kind, int money, int param,
                                     std::function<void(std::optional<std::string>)> done);

// Hears the channel's report of each payment and tells the player of a refusal. Success is not
// told here: the game server's next top-up record says what arrived.
[[nodiscard]] Token HearPayResults();

}  // namespace corvanth::login
