#pragma once

#include "base/event_bus.h"

namespace corvanth::BaguaEvents {

// The trigram state has just been asked for whole. The symbol ghosts, which share the trigram
// window, ask for all of theirs in turn.
inline constexpr Event<> BAGUA_ALL_INFO_ASKED{"BAGUA_ALL_INFO_ASKED"};

}  // namespace corvanth::BaguaEvents
