#pragma once

#include <cstdint>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The stepping board: the gold that the role spends each day moves it along a board of grids. The
// client asks nothing; the server pushes the state whenever it changes.

namespace corvanth {

struct MolongInfo {
  int64_t accumulate_consume_gold = 0;  // Spent while the event runs.
  int64_t today_consume_gold = 0;
  int today_move_step = 0;  // Steps earned today, 0 to 5.
  int total_move_step = 0;  // The grid stood on in this lap: 0 is the start square.
  int curr_loop = 0;        // Laps finished; at the number of laps the board is done.
  FIELDS(accumulate_consume_gold, today_consume_gold, today_move_step, total_move_step, curr_loop)
};

struct SCMolongInfo {
  static constexpr MessageType kType = MessageBlock::kMoLong + 1;
  MolongInfo info;
  FIELDS(info)
};

}  // namespace corvanth
