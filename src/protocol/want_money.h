#pragma once

#include <cstdint>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The events hall's recharge draw and the random activities of its link and notice pages.

namespace corvanth::MessageBlock {

inline constexpr int kWantMoney = 26400;  // The recharge draw of bound gold, tier by tier.
static_assert(kWantMoney > kMoLong);

}  // namespace corvanth::MessageBlock

namespace corvanth::HallDrawType {

// Random activities, each opened by the operator's calendar and spoken through
// CSRandActivityOperaReq.
inline constexpr int RAND_TOTAL_CHONGZHI_WANT_MONEY = 2220;  // The recharge draw.
inline constexpr int RAND_CHAOJI_VIP = 2221;                 // The super-VIP notice.
inline constexpr int RAND_FISHING = 2222;                    // The fishing notice.
inline constexpr int RAND_MONSTER_DROP = 2223;               // Drops made into a gift box.
inline constexpr int RAND_MONTH_CARD = 2224;                 // The month card's page.

}  // namespace corvanth::HallDrawType

namespace corvanth::WANT_MONEY_OPERA_TYPE {

inline constexpr int QUERY_INFO = 0;
// param_1: the key of the tier drawn for, as the role's last record named it, so that a request
// sent twice draws once.
inline constexpr int FETCH_REWARD = 1;

}  // namespace corvanth::WANT_MONEY_OPERA_TYPE

namespace corvanth {

// The role's recharge draw: the tier it draws for next and what its last draw won.
struct SCRATotalChongzhiWantMoneyInfo {
  static constexpr MessageType kType = MessageBlock::kWantMoney + 1;
  int reward_state = 0;          // The key of the current tier; past the last, no tier follows.
  int64_t history_chongzhi = 0;  // Gold topped up since the role was made.
  int get_gold_bind = 0;         // Won by the last draw; 0 before any.
  FIELDS(reward_state, history_chongzhi, get_gold_bind)
};

// A draw was paid: sent after the record that carries its amount, once for each draw.
struct SCRATotalChongzhiWantMoneyDrawResult {
  static constexpr MessageType kType = MessageBlock::kWantMoney + 2;
  int reward_state = 0;  // The tier drawn.
  int get_gold_bind = 0;
  FIELDS(reward_state, get_gold_bind)
};

}  // namespace corvanth
