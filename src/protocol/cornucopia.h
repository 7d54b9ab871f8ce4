#pragma once

#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The cornucopia: a wheel of reward rates that the player stakes gold on, stage by stage. Its
// requests go through CSRandActivityOperaReq with the activity type RAND_CORNUCOPIA.

namespace corvanth::RendActOperaType {

inline constexpr int QUERY_INFO = 0;  // Asks for the role's record.
inline constexpr int GET_ITEM = 1;    // Stakes the stage's gold on one draw.

}  // namespace corvanth::RendActOperaType

namespace corvanth {

// One winner of the wheel: who won and at what rate, in hundredths.
struct CornucopiaWinner {
  std::string user_name;
  int reward_rate = 0;
  int camp = 0;  // GameEnum::ROLE_CAMP_0 to ROLE_CAMP_3.
  FIELDS(user_name, reward_rate, camp)
};

// The role's record of the wheel: pushed on entry, answered to a query and after each draw.
struct SCRACornucopiaInfo {
  static constexpr MessageType kType = MessageBlock::kCornucopia + 1;
  int reward_lun = 1;  // The stage, from 1; past the last stage when all are done.
  int64_t history_chongzhi =
      0;  // The role's top-ups in gold, which each stake is measured against.
  int64_t reward_all_bind_gold = 0;
  std::vector<CornucopiaWinner> bet_list;  // The latest first.
  FIELDS(reward_lun, history_chongzhi, reward_all_bind_gold, bet_list)
};

// The cell that a draw won, from 1 in the wheel's order; sent after the record that it changed.
struct SCRACornucopiaRollResult {
  static constexpr MessageType kType = MessageBlock::kCornucopia + 2;
  int index = 0;
  FIELDS(index)
};

}  // namespace corvanth
