#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "base/token.h"

// What the login feature offers others: the operator's signed web endpoints.
namespace corvanth::login {

// What the store-review gift endpoint is asked: the gift's state, or to hand it over.
enum class RoleGiftAsk { kClaim = 0, kStatus = 1 };

// The endpoint's `ret`, or nothing for no reply, one that is not a JSON object, one without `msg`
// and one whose `ret` is no integer.
using OnRoleGift = std::function<void(std::optional<int64_t> ret)>;

// Sends the signed GET for the main role to the store-review gift endpoint. `on_reply` is called
// exactly once, unless the token ends first. Without an endpoint, or with one that is neither
// https nor on this machine, nothing is sent and it hears nothing at once.
[[nodiscard]] Token AskRoleGift(RoleGiftAsk ask, OnRoleGift on_reply);

}  // namespace corvanth::login
