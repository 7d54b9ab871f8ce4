#pragma once

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The cross boss map, beyond what the boss lobby handles: the cross server's warning that it shuts
// down, and the purchase of revives there.

namespace corvanth {

struct SCServerShutdownNotify {
  static constexpr MessageType kType = MessageBlock::kKuafuBoss + 51;
  int remain_second = 0;
  FIELDS(remain_second)
};

struct CSCrossBossBuyReliveTimes {
  static constexpr MessageType kType = MessageBlock::kKuafuBoss + 1;
  int buy_times = 0;
  FIELDS(buy_times)
};

}  // namespace corvanth
