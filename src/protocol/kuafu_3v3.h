#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The cross three-against-three challenge: matching a side of up to three on the home server, and
// the fight over three strongholds on the cross server.

namespace corvanth {

// The player's own record of the challenge.
struct CrossMultiuserActivityInfo {
  int challenge_score = 0;
  int challenge_total_match_count = 0;
  int challenge_win_match_count = 0;
  int challenge_mvp_count = 0;
  int win_percent = 0;
  int today_match_count = 0;
  int matching_state = 0;
  FIELDS(challenge_score, challenge_total_match_count, challenge_win_match_count,
         challenge_mvp_count, win_percent, today_match_count, matching_state)
};

struct SCCrossMultiuserChallengeSelfActicityInfo {
  static constexpr MessageType kType = MessageBlock::kKuafu3v3 + 1;
  CrossMultiuserActivityInfo info;
  FIELDS(info)
};

// 1 when a match that was found waits for the player.
struct SCMultiuserChallengeHasMatchNotice {
  static constexpr MessageType kType = MessageBlock::kKuafu3v3 + 2;
  int has_match = 0;
  FIELDS(has_match)
};

// A player of the side being matched, as the matching state names it.
struct CrossMultiuserMatchUser {
  int64_t role_id = 0;
  std::string role_name;
  int plat_type = 0;
  int server_id = 0;
  int prof = 0;
  int camp = 0;
  int level = 0;
  int challenge_score = 0;
  int win_percent = 0;
  int mvp_count = 0;
  int64_t capability = 0;
  FIELDS(role_id, role_name, plat_type, server_id, prof, camp, level, challenge_score, win_percent,
         mvp_count, capability)
};

// 0 and 1 matching, 2 found, 3 over.
struct SCCrossMultiuserChallengeMatchingState {
  static constexpr MessageType kType = MessageBlock::kKuafu3v3 + 3;
  int matching_state = 0;
  std::vector<CrossMultiuserMatchUser> user_list;
  FIELDS(matching_state, user_list)
};

// A member of the player's own side, the player included.
struct CrossMultiuserMate {
  int64_t uid = 0;
  std::string user_name;
  int plat_type = 0;
  int server_id = 0;
  int prof = 0;
  int camp = 0;
  int level = 0;
  int challenge_score = 0;
  int win_percent = 0;
  int mvp_count = 0;
  int64_t capability = 0;
  FIELDS(uid, user_name, plat_type, server_id, prof, camp, level, challenge_score, win_percent,
         mvp_count, capability)
};

struct SCCrossMultiuserChallengeBaseSelfSideInfo {
  static constexpr MessageType kType = MessageBlock::kKuafu3v3 + 4;
  std::vector<CrossMultiuserMate> user_list;
  FIELDS(user_list)
};

// The player's side and tally in the fight.
struct SCCrossMultiuserChallengeSelfInfoRefresh {
  static constexpr MessageType kType = MessageBlock::kKuafu3v3 + 5;
  int self_side = 0;
  int kills = 0;
  int assist = 0;
  int dead = 0;
  FIELDS(self_side, kills, assist, dead)
};

// A stronghold: its gather, who holds it (-1 nobody) and who is taking it until when.
struct CrossMultiuserStronghold {
  int obj_id = 0;
  int owner_side = -1;
  int cur_gather_side = -1;
  int64_t cur_gather_end_time = 0;  // Server time, seconds.
  FIELDS(obj_id, owner_side, cur_gather_side, cur_gather_end_time)
};

// Scores by side (side 0 first) and the three strongholds.
struct SCCrossMultiuserChallengeMatchInfoRefresh {
  static constexpr MessageType kType = MessageBlock::kKuafu3v3 + 6;
  std::vector<int> side_score_list;
  std::vector<CrossMultiuserStronghold> stronghold_list;
  FIELDS(side_score_list, stronghold_list)
};

// One of the six of a match; the first three are side 0.
struct CrossMultiuserParticipant {
  int index = 0;  // 1 to 6.
  std::string name;
  int prof = 0;
  int origin_score = 0;
  int kills = 0;
  int assist = 0;
  int occupy = 0;  // Strongholds taken.
  int add_honor = 0;
  int add_score = 0;
  int is_mvp = 0;
  FIELDS(index, name, prof, origin_score, kills, assist, occupy, add_honor, add_score, is_mvp)
};

// 0 prepare, 1 fight, 2 finished.
struct SCCrossMultiuserChallengeMatchState {
  static constexpr MessageType kType = MessageBlock::kKuafu3v3 + 7;
  int match_state = 0;
  int win_side = 0;
  int64_t next_state_time = 0;  // Server time at which the next phase begins.
  std::vector<CrossMultiuserParticipant> user_info_list;
  FIELDS(match_state, win_side, next_state_time, user_info_list)
};

struct CSCrossMultiuserChallengeMatchgingReq {
  static constexpr MessageType kType = MessageBlock::kKuafu3v3 + 20;
  FIELDS()
};

struct CSCrossMultiuerChallengeCancelMatching {
  static constexpr MessageType kType = MessageBlock::kKuafu3v3 + 21;
  FIELDS()
};

struct CSCrossMultiuserChallengeGetBaseSelfSideInfo {
  static constexpr MessageType kType = MessageBlock::kKuafu3v3 + 22;
  FIELDS()
};

// The server chooses which day-count reward.
struct CSCrossMultiuserChallengeFetchDaycountReward {
  static constexpr MessageType kType = MessageBlock::kKuafu3v3 + 23;
  FIELDS()
};

struct CSCheckMultiuserChallengeHasMatch {
  static constexpr MessageType kType = MessageBlock::kKuafu3v3 + 24;
  FIELDS()
};

}  // namespace corvanth
