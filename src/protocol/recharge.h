#pragma once

#include <optional>

#include "protocol/message.h"

namespace corvanth {

// The role's top-up record. Amounts are in gold; a flag word's bit n is one yes/no mark.
struct SCChongZhiInfo {
  static constexpr MessageType kType = MessageBlock::kRecharge + 1;
  int64_t history_recharge = 0;  // Since the role was made.
  int history_recharge_count = 0;
  int64_t today_recharge = 0;
  // Bit i-1: the first-top-up bonus of the tier at place i is used. A record without it leaves the
  // bonuses as the last one that had it said.
  std::optional<uint32_t> reward_flag;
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

// The month card of the top-up tier of 18.
struct SCMonthCardInfo {
  static constexpr MessageType kType = MessageBlock::kRecharge + 2;
  int64_t active_timestamp = 0;  // Server seconds; 0: no month card.
  int next_reward_day_idx = 0;   // The day of the next reward to fetch; the activation day is 0.
  FIELDS(active_timestamp, next_reward_day_idx)
};

// Fetches the month card's reward that is due.
struct CSMonthCardFetchDayReward {
  static constexpr MessageType kType = MessageBlock::kRecharge + 3;
  FIELDS()
};

// The two investment cards. A day index is -1 while the card is not bought, else its current day
// from 0; bit d of a flag word: the reward of day d is fetched.
struct SCInvestCardInfo {
  static constexpr MessageType kType = MessageBlock::kRecharge + 4;
  int card_0_day_index = -1;
  int card_1_day_index = -1;
  uint32_t fetch_card_0_reward_flag = 0;
  uint32_t fetch_card_1_reward_flag = 0;
  FIELDS(card_0_day_index, card_1_day_index, fetch_card_0_reward_flag, fetch_card_1_reward_flag)
};

struct CSFetchInvestCardReward {
  static constexpr MessageType kType = MessageBlock::kRecharge + 5;
  int card_type = 0;
  int day = 0;  // From 0.
  FIELDS(card_type, day)
};

struct CSBuyInvestCard {
  static constexpr MessageType kType = MessageBlock::kRecharge + 6;
  int card_type = 0;
  FIELDS(card_type)
};

}  // namespace corvanth
