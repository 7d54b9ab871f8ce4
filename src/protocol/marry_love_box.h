#pragma once

#include <cstdint>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// The kinds of love-box row; each is also the `type` of its row.
namespace BAOXIA_TYPE {
inline constexpr int BUY_GET = 0;       // The one-time reward of a box received.
inline constexpr int EVERYDAY_GET = 1;  // The daily reward while the box lasts.
inline constexpr int BUY_BAOXIA = 2;    // The purchase of a box for the lover.
}  // namespace BAOXIA_TYPE

// 0 buys a box for the lover; 1 asks the lover to buy one for the player.
struct CSLoveboxBuyReq {
  static constexpr MessageType kType = MessageBlock::kMarry + 21;
  int opera_type = 0;
  FIELDS(opera_type)
};

// Claims the reward of the row with that `type`.
struct CSLoveboxFetchReward {
  static constexpr MessageType kType = MessageBlock::kMarry + 22;
  int fetch_reward_type = 0;
  FIELDS(fetch_reward_type)
};

// The box the player owns (bought by the lover) and the one the player gave; times are server
// seconds of the purchases.
struct SCLoveboxBuyInfo {
  static constexpr MessageType kType = MessageBlock::kMarry + 85;
  int lovebox_buy_flag = 0;
  int lovebox_buy_loverflag = 0;
  int64_t lovebox_buytime = 0;
  int64_t lovebox_lover_buytime = 0;
  FIELDS(lovebox_buy_flag, lovebox_buy_loverflag, lovebox_buytime, lovebox_lover_buytime)
};

// 1 once the buy reward, or today's daily reward, is claimed.
struct SCLoveboxFetchReward {
  static constexpr MessageType kType = MessageBlock::kMarry + 86;
  int fetch_lovebox_buy_reward_flag = 0;
  int fetch_lovebox_day_reward_flag = 0;
  FIELDS(fetch_lovebox_buy_reward_flag, fetch_lovebox_day_reward_flag)
};

}  // namespace corvanth
