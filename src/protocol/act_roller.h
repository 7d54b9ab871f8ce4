#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The lucky roll: a wheel of prizes that a roll of gold lands on, a shared gold pool that some
// cells pay a share of, and the latest winners.

namespace corvanth::LuckyRollOperaType {

inline constexpr int INFO = 0;   // Asks for the pool and the winners.
inline constexpr int ROLL = 1;   // One roll, or ten with is_tan_roll.
inline constexpr int FETCH = 2;  // The reward fetch that no window offers.

}  // namespace corvanth::LuckyRollOperaType

namespace corvanth {

// What a win paid: an item, or gold from the pool.
enum class LuckyRollRewardType : int { kItem = 1, kGold = 2 };

struct CSLuckyRollActivityOperaReq {
  static constexpr MessageType kType = MessageBlock::kActRoller + 1;
  int opera_type = LuckyRollOperaType::INFO;
  int is_tan_roll = 0;  // 1: ten rolls in one request.
  FIELDS(opera_type, is_tan_roll)
};

// One recent win.
struct LuckyRollWinner {
  std::string user_name;
  int reward_type = 0;  // A LuckyRollRewardType.
  int item_id = 0;
  int num = 0;
  int64_t gold = 0;
  int64_t time_stamp = 0;  // Server seconds.
  FIELDS(user_name, reward_type, item_id, num, gold, time_stamp)
};

struct SCLuckyRollActivityInfo {
  static constexpr MessageType kType = MessageBlock::kActRoller + 2;
  int roll_times = 0;
  int64_t gold_poll = 0;  // The pool's gold.
  int reward_count = 0;
  std::vector<LuckyRollWinner> winner_list;
  FIELDS(roll_times, gold_poll, reward_count, winner_list)
};

// The cell that a single roll landed on: the seq of its row, from 0.
struct SCLuckyRollActivityRollResult {
  static constexpr MessageType kType = MessageBlock::kActRoller + 3;
  int reward_index = 0;
  FIELDS(reward_index)
};

}  // namespace corvanth
