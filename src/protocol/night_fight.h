#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The night fight for the royal city, at home or across servers: the server splits the players of
// the scene into a red side and a blue side, deals them out again each turn, scores every player
// and ranks them, and at the end tells the player its place in every turn.

namespace corvanth {

// The server answers by moving the player into a night-fight scene.
struct CSNightFightEnterReq {
  static constexpr MessageType kType = MessageBlock::kNightFight + 1;
  FIELDS()
};

// The player's own state. Times are server seconds.
struct NightFightRoleInfo {
  int turn = 0;
  int score = 0;
  int is_red_side = 0;
  int rank = 0;  // The player's place in the ranking, from 0.
  int kill_role_num = 0;
  int64_t next_redistribute_time = 0;
  int64_t next_get_score_time = 0;
  int64_t next_update_rank_time = 0;
  int64_t kick_out_time = 0;
  FIELDS(turn, score, is_red_side, rank, kill_role_num, next_redistribute_time, next_get_score_time,
         next_update_rank_time, kick_out_time)
};

struct SCNightFightRoleInfo {
  static constexpr MessageType kType = MessageBlock::kNightFight + 51;
  NightFightRoleInfo info;
  FIELDS(info)
};

struct NightFightRankEntry {
  int obj_id = 0;         // The role's object in the scene.
  int rank_value = 0;     // The place, from 1.
  std::string user_name;  // Possibly with its server after it.
  int score = 0;
  FIELDS(obj_id, rank_value, user_name, score)
};

struct SCNightFightRankInfo {
  static constexpr MessageType kType = MessageBlock::kNightFight + 52;
  int rank_count = 0;
  std::vector<NightFightRankEntry> rank_info_list;  // In the order shown.
  FIELDS(rank_count, rank_info_list)
};

struct SCNightFightRedSideListInfo {
  static constexpr MessageType kType = MessageBlock::kNightFight + 53;
  int red_side_count = 0;
  std::map<int, int> red_side_list;  // Object id to 1 for every role on the red side.
  FIELDS(red_side_count, red_side_list)
};

struct SCNightFightAllRoleScoreInfo {
  static constexpr MessageType kType = MessageBlock::kNightFight + 54;
  std::map<int, int> score_info_list;  // Object id to score, for every role of the scene.
  FIELDS(score_info_list)
};

struct SCNightFightReward {
  static constexpr MessageType kType = MessageBlock::kNightFight + 55;
  // The player's place in each turn, turn 1 first; places from 0, negative for none.
  std::vector<int> reward_list;
  FIELDS(reward_list)
};

}  // namespace corvanth
