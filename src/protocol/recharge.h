#pragma once

#include "protocol/message.h"

namespace corvanth {

// The role's top-up record. Amounts are in gold; a flag word's bit n is one yes/no mark.
struct SCChongZhiInfo {
  static constexpr MessageType kType = MessageBlock::kRecharge + 1;
  int64_t history_recharge = 0;  // Since the role was made.
  int history_recharge_count = 0;
  int64_t today_recharge = 0;
  uint32_t reward_flag = 0;  // Bit i-1: the first-top-up bonus of the tier at place i is used.
  uint32_t chongzhi_gmgiftbag_buy_flag = 0;  // Bit s: the paid gift bag of seq s is bought.
  uint32_t daily_total_chongzhi_fetch_reward_flag = 0;
  uint32_t daily_day_chongzhi_fetch_reward_flag = 0;  // Bit d: the reward of d days is fetched.
  uint32_t daily_total_recharge_fetch_reward_flag = 0;
  uint32_t daily_total_recharge_total_day_fetch_reward_flag = 0;
  int daily_total_recharge_total_day = 0;
  int total_chongzhi_day_count = 0;
  uint32_t special_first_chongzhi_fetch_reward_flag = 0;  // Bit i, 1 to 3: stage i is fetched.
  int zai_chongzhi_fetch_reward_flag = 0;                 // 0 not reached, 1 to fetch, 2 fetched.
  int third_chongzhi_reward_flag = 0;                     // The same three states.
  int64_t diff_wd_chongzhi_value = 0;  // What the weekday cumulative reward counts.
  FIELDS(history_recharge, history_recharge_count, today_recharge, reward_flag,
         chongzhi_gmgiftbag_buy_flag, daily_total_chongzhi_fetch_reward_flag,
         daily_day_chongzhi_fetch_reward_flag, daily_total_recharge_fetch_reward_flag,
         daily_total_recharge_total_day_fetch_reward_flag, daily_total_recharge_total_day,
         total_chongzhi_day_count, special_first_chongzhi_fetch_reward_flag,
         zai_chongzhi_fetch_reward_flag, third_chongzhi_reward_flag, diff_wd_chongzhi_value)
};

}  // namespace corvanth
