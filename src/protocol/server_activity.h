#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "protocol/common_struct.h"
#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The operator's events: the open-server events and the random activities that the events hall
// shows. One request family serves every random activity; the replies name their activity type.

namespace corvanth::RandActOperaType {

// The operations of a random activity, as CSRandActivityOperaReq names them.
inline constexpr int QUERY_INFO = 0;    // Asks for the activity's reward record.
inline constexpr int FETCH_REWARD = 1;  // param_1: the reward tier's reward_seq, from 0.
inline constexpr int EXCHANGE = 2;      // param_1: the exchange's seq, from 0.

}  // namespace corvanth::RandActOperaType

namespace corvanth::RollMoneyEnum {

inline constexpr int ROLL_MONEY_OPERA_TYPE_QUERY = 0;
inline constexpr int ROLL_MONEY_OPERA_TYPE_ROLL_COIN = 1;
inline constexpr int ROLL_MONEY_OPERA_TYPE_ROLL_GOLD = 2;

}  // namespace corvanth::RollMoneyEnum

namespace corvanth {

// ---- Open-server events ----

// Asks for SCOpenGameActivityInfo, and for the discount phases.
struct CSOpenGameActivityInfoReq {
  static constexpr MessageType kType = MessageBlock::kServerActivity + 1;
  FIELDS()
};

// The role's record of the open-server events.
struct SCOpenGameActivityInfo {
  static constexpr MessageType kType = MessageBlock::kServerActivity + 2;
  int oga_today_rush_type = 0;   // Today's race, a rush kind; 0 for none.
  int oga_today_rush_rank = -1;  // The role's place in today's race, from 1; -1 unranked.
  int oga_today_rush_value = 0;  // The role's value in it.
  // Open-server rewards fetched, one bit a reward kind's tier: bit n is tier n.
  int64_t oga_fetch_flag = 0;
  FIELDS(oga_today_rush_type, oga_today_rush_rank, oga_today_rush_value, oga_fetch_flag)
};

// An open-server reward: the kind's tier, or the reward named by param.
struct CSOpenGameActivityFetchReward {
  static constexpr MessageType kType = MessageBlock::kServerActivity + 3;
  int reward_type = 0;
  int param = 0;
  FIELDS(reward_type, param)
};

// The lucky rolls of the open-server week; a member of RollMoneyEnum.
struct CSRollMoneyOperaReq {
  static constexpr MessageType kType = MessageBlock::kServerActivity + 4;
  int opera_type = RollMoneyEnum::ROLL_MONEY_OPERA_TYPE_QUERY;
  FIELDS(opera_type)
};

// One exchange of the cumulative top-up: offer 0 is the left, 1 the right.
struct CSOpenGameExchangeReq {
  static constexpr MessageType kType = MessageBlock::kServerActivity + 5;
  int index = 0;
  FIELDS(index)
};

// ---- The discount sale ----

// One phase of the discount sale.
struct DiscountPhase {
  int64_t close_timestamp = 0;      // Server seconds; 0 while the phase has not started.
  std::vector<int> buy_count_list;  // Purchases so far, by item_seq from 0.
  FIELDS(close_timestamp, buy_count_list)
};

// Every phase, in phase order from phase 0, started or not.
struct SCDiscountBuyInfo {
  static constexpr MessageType kType = MessageBlock::kOpenServer + 1;
  std::vector<DiscountPhase> phase_list;
  FIELDS(phase_list)
};

// Buys one good: the seq of its row.
struct CSDiscountBuyReq {
  static constexpr MessageType kType = MessageBlock::kOpenServer + 2;
  int seq = 0;
  FIELDS(seq)
};

// ---- Random activities ----

struct CSRandActivityOperaReq {
  static constexpr MessageType kType = MessageBlock::kRandomActivity + 1;
  int rand_activity_type = 0;  // An ACTIVITY_TYPE.
  int opera_type = RandActOperaType::QUERY_INFO;
  int param_1 = 0;
  int param_2 = 0;
  FIELDS(rand_activity_type, opera_type, param_1, param_2)
};

// The role's reward record of one random activity: the answer to any operation on it, and pushed
// on entry and when it changes.
struct SCRandActivityRewardInfo {
  static constexpr MessageType kType = MessageBlock::kRandomActivity + 2;
  int rand_activity_type = 0;
  int64_t cur_value = 0;  // The role's progress.
  // Flag words, bit n for reward_seq n.
  int64_t fetch_flag = 0;       // Claimed.
  int64_t can_reward_flag = 0;  // Claimable now.
  FIELDS(rand_activity_type, cur_value, fetch_flag, can_reward_flag)
};

}  // namespace corvanth
