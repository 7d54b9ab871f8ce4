#pragma once

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The claims of the rewards that the top-up record leads to. No claim is answered: the next
// SCChongZhiInfo carries the new flags.

namespace corvanth::RECHARGEREWARD_REQ_TYPE {

inline constexpr int FIRST_RECHARGE = 1;        // param: the tier, 1 to 3.
inline constexpr int DAILY_TOTAL_RECHARGE = 2;  // param: the tier's seq, from 0.
inline constexpr int TOTAL_RECHARGE_DAY = 3;    // param: the entry's place in its band, from 0.

}  // namespace corvanth::RECHARGEREWARD_REQ_TYPE

namespace corvanth::CHONGZHI_REWARD_TYPE {

inline constexpr int CHONGZHI_REWARD_TYPE_DIFF_WEEKDAY_TOTAL = 11;  // param: the stage, 0 to 3.

}  // namespace corvanth::CHONGZHI_REWARD_TYPE

namespace corvanth {

// One of the kinds above.
struct CSChongzhiFetchReward {
  static constexpr MessageType kType = MessageBlock::kRechargeReward + 1;
  int type = 0;
  int param = 0;
  int param2 = 0;
  FIELDS(type, param, param2)
};

// The repeat recharge reward, or with is_third 1 the third one.
struct CSZaiChongzhiFetchReward {
  static constexpr MessageType kType = MessageBlock::kRechargeReward + 2;
  int is_third = 0;
  FIELDS(is_third)
};

}  // namespace corvanth
