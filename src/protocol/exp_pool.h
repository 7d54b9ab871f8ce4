#pragma once

#include <cstdint>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// The experience waiting in the pool of the server's first days; below 0 for none.
struct SCExpPoolInfo {
  static constexpr MessageType kType = MessageBlock::kExpPool + 1;
  int64_t total_exp = -1;
  FIELDS(total_exp)
};

// Claims the whole pool.
struct CSGetExpFromExpPool {
  static constexpr MessageType kType = MessageBlock::kExpPool + 2;
  FIELDS()
};

}  // namespace corvanth
