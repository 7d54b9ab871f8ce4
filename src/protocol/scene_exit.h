#pragma once

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// Leaves a dungeon, a boss's ground or an activity for the open world.
struct CSLeaveFB {
  static constexpr MessageType kType = MessageBlock::kFuBen + 99;
  FIELDS()
};

}  // namespace corvanth
