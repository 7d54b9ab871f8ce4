#pragma once

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// The daily treasure dig. Its messages sit high in the daily dungeons' block.

enum class WABAO_OPERA_TYPE : int {
  START = 0,           // Places a treasure somewhere in the world.
  DIG = 1,             // Digs on the treasure's tile.
  QUICK_COMPLETE = 2,  // Finishes the dig at once, for gold.
  BUY_JOIN_TIMES = 3,  // Buys one more dig today.
  INFO = 4,
  MAX = 5,
};

// The day's digs and the treasure waiting, if any: a scene of 0 means none.
struct SCWabaoInfo {
  static constexpr MessageType kType = MessageBlock::kDailyDungeon + 70;
  int complete_times = 0;
  int buy_join_times = 0;
  int reserve_sh = 0;
  int baozang_scene_id = 0;
  int baozang_pos_x = 0;
  int baozang_pos_y = 0;
  FIELDS(complete_times, buy_join_times, reserve_sh, baozang_scene_id, baozang_pos_x, baozang_pos_y)
};

struct CSWabaoOperaReq {
  static constexpr MessageType kType = MessageBlock::kDailyDungeon + 71;
  WABAO_OPERA_TYPE opera_type = WABAO_OPERA_TYPE::START;
  FIELDS(opera_type)
};

}  // namespace corvanth
