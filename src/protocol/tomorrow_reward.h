#pragma once

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The tomorrow reward: draws on an eight-cell wheel, earned the day before. Both answer
// CSRandActivityOperaReq of RAND_TOMORROW_REWARD (RendActOperaType: QUERY_INFO, GET_ITEM).
namespace corvanth {

struct SCRATomorrowRewardInfo {
  static constexpr MessageType kType = MessageBlock::kRandomActivity + 4;
  int reword_count = 0;  // Draws left.
  FIELDS(reword_count)
};

// The cell won by a draw, 1 to 8; the info with the count follows.
struct SCRATomorrowRewardRollResult {
  static constexpr MessageType kType = MessageBlock::kRandomActivity + 5;
  int index = 0;
  FIELDS(index)
};

}  // namespace corvanth
