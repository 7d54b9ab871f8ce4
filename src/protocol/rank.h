#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The rankings that the game server keeps. The client asks for one list at a time.

namespace corvanth {

// One line of a cross-server personal ranking, in rank order.
struct CrossPersonRankItem {
  int64_t user_id = 0;
  std::string user_name;
  int plat_type = 0;
  int server_id = 0;
  int prof = 0;
  int sex = 0;
  int camp = 0;
  int vip_level = 0;
  int jingjie = 0;
  int64_t rank_value = 0;
  int flexible_int = 0;
  int64_t flexible_ll = 0;
  std::string flexible_name;
  int64_t avatar_key_big = 0;
  int64_t avatar_key_small = 0;
  FIELDS(user_id, user_name, plat_type, server_id, prof, sex, camp, vip_level, jingjie, rank_value,
         flexible_int, flexible_ll, flexible_name, avatar_key_big, avatar_key_small)
};

// One line of a personal ranking, in rank order.
struct PersonRankItem {
  int64_t user_id = 0;
  std::string user_name;
  int prof = 0;
  int sex = 0;
  int camp = 0;
  int vip_level = 0;
  int jingjie = 0;  // The realm title level, 0 for none.
  int64_t rank_value = 0;
  int flexible_int = 0;
  int64_t flexible_ll = 0;
  std::string flexible_name;
  int64_t avatar_key_big = 0;
  int64_t avatar_key_small = 0;
  FIELDS(user_id, user_name, prof, sex, camp, vip_level, jingjie, rank_value, flexible_int,
         flexible_ll, flexible_name, avatar_key_big, avatar_key_small)
};

// One guild of a guild ranking, with its leader.
struct GuildRankItem {
  int guild_id = 0;
  std::string guild_name;
  int camp = 0;
  int64_t level = 0;  // The ranked value.
  int guild_level = 0;
  int member_count = 0;
  int64_t tuan_zhang_uid = 0;
  std::string tuan_zhang_name;
  int tuan_zhang_prof = 0;
  FIELDS(guild_id, guild_name, camp, level, guild_level, member_count, tuan_zhang_uid,
         tuan_zhang_name, tuan_zhang_prof)
};

// One role of the cross-server 1v1 week record.
struct Cross1v1WeekItem {
  int64_t role_id = 0;
  std::string role_name;
  int prof = 0;
  int64_t score = 0;
  int level = 0;
  FIELDS(role_id, role_name, prof, score, level)
};

// One role of a multi-player challenge ranking.
struct MultiRankItem {
  int64_t role_id = 0;
  std::string role_name;
  int64_t rank_value = 0;
  FIELDS(role_id, role_name, rank_value)
};

struct CSGetPersonRankListReq {
  static constexpr MessageType kType = MessageBlock::kRank + 1;
  int rank_type = 0;  // A PersonRankType.
  FIELDS(rank_type)
};

struct CSGetGuildRankListReq {
  static constexpr MessageType kType = MessageBlock::kRank + 2;
  int rank_type = 0;  // A GuildRankType.
  FIELDS(rank_type)
};

struct CSCrossGetPersonRankList {
  static constexpr MessageType kType = MessageBlock::kRank + 3;
  int rank_type = 0;  // A cross-server ranking type.
  FIELDS(rank_type)
};

struct SCGetCrossPersonRankListAck {
  static constexpr MessageType kType = MessageBlock::kRank + 53;
  int rank_type = 0;
  std::vector<CrossPersonRankItem> rank_list;
  FIELDS(rank_type, rank_list)
};

struct CSGetCross1V1RankList {
  static constexpr MessageType kType = MessageBlock::kRank + 4;
  FIELDS()
};

struct CSGetMultiuserChallengeRankList {
  static constexpr MessageType kType = MessageBlock::kRank + 5;
  int rank_type = 0;  // A MultiRankType, 0 for none.
  FIELDS(rank_type)
};

struct CSGetRankRoleEvaluateInfo {
  static constexpr MessageType kType = MessageBlock::kRank + 6;
  int64_t target_uid = 0;
  FIELDS(target_uid)
};

struct CSRankRoleEvaluateReq {
  static constexpr MessageType kType = MessageBlock::kRank + 7;
  int64_t target_uid = 0;
  int is_admire = 0;  // 1 admires, 0 scorns.
  FIELDS(target_uid, is_admire)
};

struct SCGetPersonRankListAck {
  static constexpr MessageType kType = MessageBlock::kRank + 51;
  int rank_type = 0;
  std::vector<PersonRankItem> rank_list;
  FIELDS(rank_type, rank_list)
};

struct SCGetGuildRankListAck {
  static constexpr MessageType kType = MessageBlock::kRank + 52;
  int rank_type = 0;
  std::vector<GuildRankItem> rank_list;
  FIELDS(rank_type, rank_list)
};

struct SCCross1V1RankList {
  static constexpr MessageType kType = MessageBlock::kRank + 54;
  std::vector<Cross1v1WeekItem> kf_1v1_show_rank;
  FIELDS(kf_1v1_show_rank)
};

struct SCMultiuserChallengeRankList {
  static constexpr MessageType kType = MessageBlock::kRank + 55;
  int rank_type = 0;
  std::vector<MultiRankItem> rank_list;
  FIELDS(rank_type, rank_list)
};

// Comes unasked, on entry and whenever it changes.
struct SCGetWorldLevelAck {
  static constexpr MessageType kType = MessageBlock::kRank + 56;
  int world_level = 0;
  int top_user_level = 0;
  FIELDS(world_level, top_user_level)
};

struct SCRankRoleEvaluateInfo {
  static constexpr MessageType kType = MessageBlock::kRank + 57;
  int64_t target_uid = 0;
  int admire_num = 0;
  int contempt_num = 0;
  int can_admire_num = 0;
  std::vector<int64_t> rank_uid_list;  // 0 marks an empty slot.
  FIELDS(target_uid, admire_num, contempt_num, can_admire_num, rank_uid_list)
};

}  // namespace corvanth
