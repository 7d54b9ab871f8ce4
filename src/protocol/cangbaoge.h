#pragma once

#include <cstdint>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The treasure pavilion: for seven days after the first top-up, a free gift and two discounted
// purchases each day. Seq 0 is the gift, 1 and 2 the purchases; bit seq marks each as taken.

namespace corvanth {

struct SCTreasureHouseInfo {
  static constexpr MessageType kType = MessageBlock::kCangBaoGe + 1;
  int64_t first_chongzhi_time = 0;  // Server seconds; 0 before the first top-up.
  uint32_t fetch_reward_flag = 0;
  int interval_days = 0;  // The pavilion's day, from 1; 0 when it has none.
  FIELDS(first_chongzhi_time, fetch_reward_flag, interval_days)
};

struct CSFetchTreasureHouseRewardReq {
  static constexpr MessageType kType = MessageBlock::kCangBaoGe + 2;
  int seq = 0;
  FIELDS(seq)
};

}  // namespace corvanth
