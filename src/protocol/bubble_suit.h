#pragma once

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// Parts are bits of a suit's set, from bit 0 for part 0.
inline constexpr int kBubbleSuitParts = 4;

// The state of one suit of bubble rims, after an activation and at login.
struct SCPersonalizeWindowBubbleSuitSingleInfo {
  static constexpr MessageType kType = MessageBlock::kAppearanceSuit + 50;
  int seq = 0;  // From 0.
  int has_active_count = 0;
  int suit_active_flag = 0;
  FIELDS(seq, has_active_count, suit_active_flag)
};

}  // namespace corvanth
