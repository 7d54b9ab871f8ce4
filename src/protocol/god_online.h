#pragma once

#include <cstdint>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// A top player of the power ranking has come online; `rank` is its place, from 1.
struct SCCapabilityRankTopInfo {
  static constexpr MessageType kType = MessageBlock::kGodOnline + 1;
  int64_t user_id = 0;
  int rank = 0;
  FIELDS(user_id, rank)
};

}  // namespace corvanth
