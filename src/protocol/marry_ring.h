#pragma once

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// Feeds a ring material to the ring in a slot; the server may buy a missing piece.
struct CSQingyuanUpLevel {
  static constexpr MessageType kType = MessageBlock::kMarry + 20;
  int stuff_id = 0;
  int equip_index = 0;  // The slot, 0 to 3.
  int is_autobuy = 0;   // AUTOBUY: 0 no, 1 yes.
  int repeat_times = 1;
  FIELDS(stuff_id, equip_index, is_autobuy, repeat_times)
};

}  // namespace corvanth
