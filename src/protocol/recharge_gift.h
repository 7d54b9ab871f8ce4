#pragma once

#include <cstdint>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The two recharge gifts: tiers of a top-up total (the recharge gift) or of one top-up (the
// single-recharge rebate), by period of the opening calendar. Their requests go through
// CSRandActivityOperaReq with the activity types RAND_ACTIVITY_RECHARGE_GIFT and
// RAND_ACTIVITY_SINGLE_REBATE. In every flag word, bit seq stands for the tier with that seq.

namespace corvanth::RA_CHONGZHI_HAOLI_OPERA_TYPE {

inline constexpr int RA_CHONGZHI_HAOLI_OPERA_TYPE_QUERY_INFO = 0;
inline constexpr int RA_CHONGZHI_HAOLI_OPERA_TYPE_GET_REWARD_ITEM = 1;  // param_1: the seq.

}  // namespace corvanth::RA_CHONGZHI_HAOLI_OPERA_TYPE

namespace corvanth::RA_DANBI_CHONGZHI2_OPERA_TYPE {

inline constexpr int RA_DANBI_CHONGZHI2_OPERA_TYPE_QUERY_INFO = 0;
inline constexpr int RA_DANBI_CHONGZHI2_OPERA_TYPE_FETCH_REWARD = 1;  // param_1: the seq.

}  // namespace corvanth::RA_DANBI_CHONGZHI2_OPERA_TYPE

namespace corvanth {

struct SCRAChongZhiHaoLiInfo {
  static constexpr MessageType kType = MessageBlock::kRebate + 11;
  int64_t chongzhi_haoli_count = 0;  // Topped up while the event runs.
  uint32_t chongzhi_haoli_fetch_reward_flag = 0;
  uint32_t chongzhi_haoli_can_fetch_reward_flag = 0;
  FIELDS(chongzhi_haoli_count, chongzhi_haoli_fetch_reward_flag,
         chongzhi_haoli_can_fetch_reward_flag)
};

struct SCRADanbiChongzhi2Info {
  static constexpr MessageType kType = MessageBlock::kRebate + 12;
  uint32_t reward_can_fetch_flag = 0;
  uint32_t reward_fetch_flag = 0;
  FIELDS(reward_can_fetch_flag, reward_fetch_flag)
};

}  // namespace corvanth
