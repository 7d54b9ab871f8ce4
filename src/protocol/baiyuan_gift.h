#pragma once

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

namespace COMMON_CONSTS {
// Table prices paid through a channel are in gold; the channel is asked for this many times less.
inline constexpr int RECHARGE_SCALE = 10;
}  // namespace COMMON_CONSTS

// The hundred-yuan offer: one top-up of a fixed amount a day, which brings a gift with it.
struct SCHundredGiftInfo {
  static constexpr MessageType kType = MessageBlock::kBaiYuanGift + 1;
  int today_has_buy = 0;  // 0 until today's offer is bought.
  FIELDS(today_has_buy)
};

}  // namespace corvanth
