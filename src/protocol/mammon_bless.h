#pragma once

#include <cstdint>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The god of wealth's blessing: boxes that appear in waves in the capital while it runs.

namespace corvanth {

// Sent as the activity starts; the client keeps nothing of it.
struct SCCaishencifuInfo {
  static constexpr MessageType kType = MessageBlock::kMammonBless + 1;
  FIELDS()
};

// When the next wave of boxes appears, in server seconds.
struct SCCaishencifuNextWaveNotice {
  static constexpr MessageType kType = MessageBlock::kMammonBless + 2;
  int64_t next_flush_time = 0;
  FIELDS(next_flush_time)
};

}  // namespace corvanth
