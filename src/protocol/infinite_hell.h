#pragma once

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// Asks to enter the endless realm: level 0 from outside, or the layer to go down to.
struct CSWuJinShenYuEnterReq {
  static constexpr MessageType kType = MessageBlock::kInfiniteHell + 1;
  int level = 0;
  FIELDS(level)
};

// The layer the player stands in and its boss.
struct SCWuJinShenYuSceneInfo {
  static constexpr MessageType kType = MessageBlock::kInfiniteHell + 2;
  int cur_level = 0;
  int boss_status = 0;  // 1 while the boss lives.
  int boss_id = 0;      // A monster id.
  FIELDS(cur_level, boss_status, boss_id)
};

}  // namespace corvanth
