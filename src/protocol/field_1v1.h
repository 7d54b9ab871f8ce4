#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/common_struct.h"
#include "protocol/message.h"
#include "protocol/message_blocks.h"
#include "protocol/role_vo.h"

namespace corvanth {

// The phase of a challenge-field fight.
enum class FIELD1V1_STATUS : int { AWAIT = 0, PREPARE = 1, PROCEED = 2, OVER = 3 };

// One fighter of the fight under way; the player comes first.
struct ChallengeFieldSceneUser {
  int obj_id = -1;
  int64_t role_id = 0;
  std::string name;
  int sex = 0;
  int prof = 0;
  int level = 0;
  int64_t capability = 0;
  int64_t hp = 0;
  FIELDS(obj_id, role_id, name, sex, prof, level, capability, hp)
};

struct SCChallengeFieldStatus {
  static constexpr MessageType kType = MessageBlock::kField1v1 + 1;
  std::vector<ChallengeFieldSceneUser> scene_user_list;
  FIELD1V1_STATUS status = FIELD1V1_STATUS::AWAIT;
  int64_t next_time = 0;  // Server time at which the phase ends.
  FIELDS(scene_user_list, status, next_time)
};

// One opponent the server offers: `index` is its place in the offer.
struct ChallengeFieldOffer {
  int64_t user_id = 0;
  int rank = 0;  // From 1.
  int index = 0;
  int rank_pos = 0;  // From 0.
  FIELDS(user_id, rank, index, rank_pos)
};

struct ChallengeFieldUserInfo {
  int rank = 0;      // From 1.
  int rank_pos = 0;  // From 0.
  int best_rank_pos = 0;
  int64_t challenge_cd_timer = 0;  // Server time at which the cool-down ends; 0 for none.
  int is_cd_timer_limit = 0;       // 1 while the cool-down locks challenges.
  int join_times = 0;
  int buy_join_times = 0;
  std::optional<int> jifen;
  std::vector<int> jifen_reward_flag;  // By score-reward seq, 1 when fetched.
  int64_t shengwang = 0;               // Settlement prestige waiting to be fetched.
  int64_t reward_bind_gold = 0;
  int liansheng = 0;
  std::vector<ChallengeFieldOffer> rank_list;
  FIELDS(rank, rank_pos, best_rank_pos, challenge_cd_timer, is_cd_timer_limit, join_times,
         buy_join_times, jifen, jifen_reward_flag, shengwang, reward_bind_gold, liansheng,
         rank_list)
};

struct SCChallengeFieldUserInfo {
  static constexpr MessageType kType = MessageBlock::kField1v1 + 2;
  ChallengeFieldUserInfo user_info;
  FIELDS(user_info)
};

struct SCChallengeFieldRewardGoldNotice {
  static constexpr MessageType kType = MessageBlock::kField1v1 + 3;
  int64_t user_info_gold = 0;
  FIELDS(user_info_gold)
};

// One challenge the player made or met; positions from 0.
struct ChallengeFieldReport {
  int is_win = 0;
  int is_sponsor = 0;  // 1 when the player challenged.
  int old_rankpos = 0;
  int new_rankpos = 0;
  std::string target_name;
  int64_t challenge_time = 0;  // Server time.
  FIELDS(is_win, is_sponsor, old_rankpos, new_rankpos, target_name, challenge_time)
};

struct SCChallengeFieldReportInfo {
  static constexpr MessageType kType = MessageBlock::kField1v1 + 4;
  std::vector<ChallengeFieldReport> report_info;
  FIELDS(report_info)
};

struct ChallengeFieldRankEntry {
  int64_t user_id = 0;
  std::string target_name;
  int rank = 0;  // From 1.
  int64_t capability = 0;
  int vip_level = 0;
  int sex = 0;
  int is_robot = 0;
  FIELDS(user_id, target_name, rank, capability, vip_level, sex, is_robot)
};

struct SCChallengeFieldRankInfo {
  static constexpr MessageType kType = MessageBlock::kField1v1 + 5;
  std::vector<ChallengeFieldRankEntry> rank_info;
  FIELDS(rank_info)
};

// The stored fighters of offered or ranked opponents, for their figures.
struct SCChallengeFieldOpponentInfo {
  static constexpr MessageType kType = MessageBlock::kField1v1 + 6;
  std::vector<RoleVo> role_info_list;
  FIELDS(role_info_list)
};

// Somebody took the player's position.
struct SCChallengeFieldBeDefeatNotice {
  static constexpr MessageType kType = MessageBlock::kField1v1 + 7;
  FIELDS()
};

struct SCSweepChallengeFieldResault {
  static constexpr MessageType kType = MessageBlock::kField1v1 + 8;
  int64_t add_exp = 0;
  int64_t add_honor = 0;
  std::vector<ItemDataWrapper> item_id_list;
  FIELDS(add_exp, add_honor, item_id_list)
};

struct CSChallengeFieldGetRankInfo {
  static constexpr MessageType kType = MessageBlock::kField1v1 + 21;
  FIELDS()
};

struct CSChallengeFieldGetUserInfo {
  static constexpr MessageType kType = MessageBlock::kField1v1 + 22;
  FIELDS()
};

struct CSChallengeFieldResetOpponentList {
  static constexpr MessageType kType = MessageBlock::kField1v1 + 23;
  FIELDS()
};

// `ignore_rank_pos` 1: the server fights whoever holds the uid, wherever they now stand.
struct CSChallengeFieldFightReq {
  static constexpr MessageType kType = MessageBlock::kField1v1 + 24;
  int opponent_index = 0;
  int ignore_rank_pos = 1;
  int rank_pos = 0;
  int is_auto_buy = 0;
  int64_t opponent_uid = 0;
  FIELDS(opponent_index, ignore_rank_pos, rank_pos, is_auto_buy, opponent_uid)
};

struct CSChallengeFieldFetchJifenRewardReq {
  static constexpr MessageType kType = MessageBlock::kField1v1 + 25;
  int reward_seq = 0;
  FIELDS(reward_seq)
};

struct CSChallengeFieldBuyJoinTimes {
  static constexpr MessageType kType = MessageBlock::kField1v1 + 26;
  FIELDS()
};

struct CSChallengeFieldFetchShengwang {
  static constexpr MessageType kType = MessageBlock::kField1v1 + 27;
  FIELDS()
};

// `type` 0 for the offered opponents, 1 for the ranking.
struct CSChallengeFieldGetOpponentInfo {
  static constexpr MessageType kType = MessageBlock::kField1v1 + 28;
  int type = 0;
  FIELDS(type)
};

struct CSChallengeFieldClearCdTime {
  static constexpr MessageType kType = MessageBlock::kField1v1 + 29;
  FIELDS()
};

struct CSSweepChallengeFieldReq {
  static constexpr MessageType kType = MessageBlock::kField1v1 + 30;
  int64_t opponent_uid = 0;
  int times = 0;
  FIELDS(opponent_uid, times)
};

}  // namespace corvanth
