/*
 * Carries a role's prestige rank and pill levels: one request type selects the operation by
 * number, one message reports the levels, and another ties a rank to an object id.
 */
#pragma once

#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// Values follow from position, 0 to 2, so an entry inserted before the end renumbers those after
// it.
enum SHENGWANG_OPERA_TYPE : int {
  SHENGWANG_OPERA_REQ_INFO,
  SHENGWANG_OPERA_XIANJIE_UPLEVEL,  // Raises the rank.
  SHENGWANG_OPERA_XIANDAN_UPLEVEL,  // Uses a rank pill.
};

struct CSShengWangOpera {
  static constexpr MessageType kType = MessageBlock::kPrestige + 1;
  // A request left at its defaults only asks for information.
  SHENGWANG_OPERA_TYPE opera_type = SHENGWANG_OPERA_REQ_INFO;
  int param1 = 0;
  FIELDS(opera_type, param1)
};

struct SCShengWangInfo {
  static constexpr MessageType kType = MessageBlock::kPrestige + 2;
  int xianjie_level = 0;
  int xiandan_level = 0;
  int process_times = 0;  // Pills used towards the next pill level.
  int64_t need_gold_on_uplevel_next_xiandan = 0;
  std::vector<int> shuxingdan_list;
  FIELDS(xianjie_level, xiandan_level, process_times, need_gold_on_uplevel_next_xiandan,
         shuxingdan_list)
};

struct SCXianJieViewChange {
  static constexpr MessageType kType = MessageBlock::kPrestige + 3;
  int obj_id = 0;
  int xianjie_level = 0;
  FIELDS(obj_id, xianjie_level)
};

}  // namespace corvanth
