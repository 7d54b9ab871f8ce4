#pragma once

#include "base/event_bus.h"

namespace corvanth::FairyTreeEvents {

// The fairy tree's state has come anew. Whoever keeps a hunt score that the tree adds to counts
// it again.
inline constexpr Event<> FAIRY_TREE_INFO_CHANGED{"FAIRY_TREE_INFO_CHANGED"};

}  // namespace corvanth::FairyTreeEvents
