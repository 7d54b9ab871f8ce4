#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The mess battle: a timed free-for-all in a scene of its own, where every other role is an enemy
// and a boss stands in the middle. The server scores every player, ranks them by score and by their
// share of the boss's wounds, deals the scores out again between turns, and tells each player what
// every turn earned.

namespace corvanth {

// The server answers by moving the player into the battle's scene.
struct CSMessBattleEnterReq {
  static constexpr MessageType kType = MessageBlock::kLuandouBattle + 1;
  FIELDS()
};

// The player's own state. Times are server seconds.
struct SCMessBattleRoleInfo {
  static constexpr MessageType kType = MessageBlock::kLuandouBattle + 51;
  int turn = 1;  // From 1.
  int score = 0;
  int rank = 0;         // The player's place by score, from 0.
  int boss_hp_per = 0;  // The boss's life left, in percent; 0 while it is down.
  std::optional<int> total_kill_count;
  int64_t next_redistribute_time = 0;
  int64_t next_get_score_time = 0;
  int64_t next_update_rank_time = 0;
  int64_t kick_out_time = 0;  // 0 while the server has not set one.
  FIELDS(turn, score, rank, boss_hp_per, total_kill_count, next_redistribute_time,
         next_get_score_time, next_update_rank_time, kick_out_time)
};

struct MessBattleScoreEntry {
  std::string user_name;
  int score = 0;
  FIELDS(user_name, score)
};

struct SCMessBattleRankInfo {
  static constexpr MessageType kType = MessageBlock::kLuandouBattle + 52;
  std::vector<MessBattleScoreEntry> rank_info_list;  // In the order shown.
  FIELDS(rank_info_list)
};

struct MessBattleHurtEntry {
  std::string user_name;
  int hurt_per = 0;  // The player's share of the boss's wounds, in percent.
  FIELDS(user_name, hurt_per)
};

struct SCMessBattleHurtRankInfo {
  static constexpr MessageType kType = MessageBlock::kLuandouBattle + 53;
  std::vector<MessBattleHurtEntry> rank_info_list;  // In the order shown.
  FIELDS(rank_info_list)
};

// One value per turn, turn 1 first: the place in that turn (from 0) is the value modulo 100 and
// the honour won is the value divided by 100; a negative value means nothing was earned.
struct SCMessBattleReward {
  static constexpr MessageType kType = MessageBlock::kLuandouBattle + 54;
  std::vector<int> item_id_list;
  FIELDS(item_id_list)
};

struct MessBattleRoleScore {
  int obj_id = 0;  // The role's object in the scene.
  int score = 0;
  FIELDS(obj_id, score)
};

struct SCMessBattleAllRoleScoreInfo {
  static constexpr MessageType kType = MessageBlock::kLuandouBattle + 55;
  std::vector<MessBattleRoleScore> role_info_list;
  FIELDS(role_info_list)
};

}  // namespace corvanth
