#pragma once

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// The daily treasure dig. Its messages sit high in the daily dungeons' block.

enum WABAO_OPERA_TYPE : int {
  WABAO_OPERA_TYPE_START = 0,           // Places a treasure somewhere in the world.
  WABAO_OPERA_TYPE_DIG = 1,             // Digs on the treasure's tile.
  WABAO_OPERA_TYPE_QUICK_COMPLETE = 2,  // Finishes the dig at once, for gold.
  WABAO_OPERA_TYPE_BUY_JOIN_TIMES = 3,  // Buys one more dig today.
  WABAO_OPERA_TYPE_INFO = 4,
  WABAO_OPERA_TYPE_MAX = 5,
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
  int opera_type = 0;  // A WABAO_OPERA_TYPE.
  FIELDS(opera_type)
};

}  // namespace corvanth
