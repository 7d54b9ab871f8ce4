#pragma once

#include <cstdint>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The yuanbao rebate: a reward row waits for both the gold topped up and the gold spent while the
// event runs. Its requests go through CSRandActivityOperaReq with the activity type
// RAND_ACTIVITY_TYPE_YUANBAOFANHUAN.

namespace corvanth::RA_YUANBAOFANHUAN_OPERA_TYPE {

inline constexpr int RA_YUANBAOFANHUAN_OPERA_TYPE_QUERY_INFO = 0;
inline constexpr int RA_YUANBAOFANHUAN_OPERA_TYPE_FETCH_REWARD = 1;  // param_1: the row's seq.

}  // namespace corvanth::RA_YUANBAOFANHUAN_OPERA_TYPE

namespace corvanth {

// Answered to each request, and pushed when a total moves.
struct SCRAYuanBaoFanHuanInfo {
  static constexpr MessageType kType = MessageBlock::kRebate + 1;
  int64_t total_recharge_num = 0;
  int64_t total_consume_num = 0;
  uint32_t reward_flag = 0;  // Bit seq: that row has been claimed.
  FIELDS(total_recharge_num, total_consume_num, reward_flag)
};

}  // namespace corvanth
