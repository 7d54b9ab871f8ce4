#pragma once

#include <cstdint>
#include <vector>

#include "protocol/common_struct.h"
#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The draws of the events hall that keep a record of their own. Their requests are
// CSRandActivityOperaReq of their activity types.

namespace corvanth::DAILY_ONLINE_LOTTERY_OPERATE {

inline constexpr int RA_DAILY_ONLINE_LOTTERY_QUERY = 0;
inline constexpr int RA_DAILY_ONLINE_LOTTERY_FETCH = 1;  // One draw; answered by the result.

}  // namespace corvanth::DAILY_ONLINE_LOTTERY_OPERATE

namespace corvanth::RAND_LOTTERY_DRAW {

inline constexpr int RA_LUCKY_DRAW_OPERA_TYPE_QUERY_INFO = 0;
inline constexpr int RA_LUCKY_DRAW_OPERA_TYPE_BUY_ITEM = 1;  // One draw; answered by the result.

}  // namespace corvanth::RAND_LOTTERY_DRAW

namespace corvanth {

// The crazy-high celebration: the role's points, how often it has done each task (by the task's
// seq) and the rewards it has fetched (bit index - 1). The answer to each of its operations.
struct SCRACrazyHighInfo {
  static constexpr MessageType kType = MessageBlock::kHallDraws + 1;
  int64_t high_count = 0;
  std::vector<int> crazy_high_count_record_list;
  int64_t can_reward_flag = 0;  // Fetched, whatever the name says.
  FIELDS(high_count, crazy_high_count_record_list, can_reward_flag)
};

// The daily online lottery: the seconds online today and the draws made today.
struct SCRADailyOnlineLotteryInfo {
  static constexpr MessageType kType = MessageBlock::kHallDraws + 2;
  int64_t dailyonlinelottery_online_time = 0;
  int dailyonlinelottery_fetch_times = 0;
  FIELDS(dailyonlinelottery_online_time, dailyonlinelottery_fetch_times)
};

// The prize of a draw: its slot on the ring, 1 to 12. The info follows it.
struct SCRADailyOnlineLotteryResult {
  static constexpr MessageType kType = MessageBlock::kHallDraws + 3;
  int slot = 0;
  FIELDS(slot)
};

// The lucky stars: the draws that the gold spent during the event has earned and not yet used,
// and that gold. A draw is earned by each 200 gold spent.
struct SCRALuckyDrawInfo {
  static constexpr MessageType kType = MessageBlock::kHallDraws + 4;
  int lucky_draw_reward_can_fetch_count = 0;
  int64_t consume_gold = 0;
  FIELDS(lucky_draw_reward_can_fetch_count, consume_gold)
};

// The prize of a lucky-star draw: its cell counted from 0, 0 to 7. The info follows it.
struct SCRALuckyDrawResult {
  static constexpr MessageType kType = MessageBlock::kHallDraws + 5;
  int value = 0;
  FIELDS(value)
};

}  // namespace corvanth
