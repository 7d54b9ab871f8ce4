#pragma once

#include <span>

#include "protocol/message.h"

namespace corvanth {

// Every message that protocol/ declares, listed by the build.
std::span<const MessageInfo* const> AllMessages();

}  // namespace corvanth
