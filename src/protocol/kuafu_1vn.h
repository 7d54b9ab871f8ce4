#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The cross one-against-many contest: the lobby on the home server, and the waiting and fighting
// scenes on the cross server.

namespace corvanth {

// The role's mark in the scene: roles with equal values stand together.
struct SCRoleSceneExtraInfo {
  static constexpr MessageType kType = MessageBlock::kKuafu1vN + 1;
  int scene_special_param = 0;
  FIELDS(scene_special_param)
};

// 0 won, anything else lost.
struct SCCross1vNFightingResultToRole {
  static constexpr MessageType kType = MessageBlock::kKuafu1vN + 2;
  int result = 0;
  FIELDS(result)
};

// What the lobby asks of the cross server through the common request.
namespace CROSS_COMMON_OPERA_REQ {
inline constexpr int CROSS_COMMON_OPERA_REQ_1VN_INFO = 1;
inline constexpr int CROSS_COMMON_OPERA_REQ_1VN_SIGN_UP = 2;
}  // namespace CROSS_COMMON_OPERA_REQ

struct CSCrossCommonOperaReq {
  static constexpr MessageType kType = MessageBlock::kKuafu1vN + 3;
  int req_type = 0;
  int param_1 = 0;
  int param_2 = 0;
  FIELDS(req_type, param_1, param_2)
};

struct CSCross1vNInfo {
  static constexpr MessageType kType = MessageBlock::kKuafu1vN + 4;
  FIELDS()
};

// One line of the battle report: who faced how many at once.
struct Cross1vNHistoryEntry {
  std::string user_name;
  int user_1vn_count = 0;
  FIELDS(user_name, user_1vn_count)
};

// The lobby's state for the player.
struct SCCross1vNInfo {
  static constexpr MessageType kType = MessageBlock::kKuafu1vN + 5;
  int sign_up_user_count = 0;
  int has_sign_up = 0;
  int cur_round = 0;
  int continue_win_times = 0;
  int cur_round_has_match = 0;
  int is_in_win_group = 0;
  int history_count = 0;
  std::vector<Cross1vNHistoryEntry> history_list;
  int64_t cur_round_end_time = 0;  // Server seconds.
  FIELDS(sign_up_user_count, has_sign_up, cur_round, continue_win_times, cur_round_has_match,
         is_in_win_group, history_count, history_list, cur_round_end_time)
};

// The player has a fight in this round.
struct SCCross1vNMathingNotify {
  static constexpr MessageType kType = MessageBlock::kKuafu1vN + 6;
  int cur_round = 0;
  FIELDS(cur_round)
};

struct SCCross1vNPersonInfo {
  static constexpr MessageType kType = MessageBlock::kKuafu1vN + 7;
  int cross_1vn_best_continue_win_times = 0;
  FIELDS(cross_1vn_best_continue_win_times)
};

}  // namespace corvanth
