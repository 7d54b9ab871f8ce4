#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/guild_records.h"
#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The guild's wars as its window asks for them: the siege's state and its daily reward, the guild
// war's pairings and final order, and the guild war's territory reward; and the guild war's scene:
// its areas, ranking, own figures, guild calls and result.

namespace corvanth {

// What a siege request asks.
namespace SIEGE_OPERA_TYPE {
inline constexpr int REQ_INFO = 0;
inline constexpr int FETCH_DAY_REWARD = 1;
}  // namespace SIEGE_OPERA_TYPE

// What a territory tax request asks.
namespace LINGYUSHUISHOU_OPERA_TYPE {
inline constexpr int REQ_INFO = 0;
inline constexpr int FETCH_XMZ_REWARD = 1;
}  // namespace LINGYUSHUISHOU_OPERA_TYPE

struct CSGongchengzhanOperate {
  static constexpr MessageType kType = MessageBlock::kGuildActivity + 60;
  int operate = 0;  // A SIEGE_OPERA_TYPE.
  int param1 = 0;
  FIELDS(operate, param1)
};

// Answered by the pairings (GUILD_BATTLE_INFO_REQ_TYPE_MATCH) or the final order (_RANK).
struct CSGuildBattleRankInfoReq {
  static constexpr MessageType kType = MessageBlock::kGuildActivity + 61;
  int req_type = 0;
  FIELDS(req_type)
};

struct CSLingyuShuishouOperaReq {
  static constexpr MessageType kType = MessageBlock::kGuildActivity + 62;
  int opera_type = 0;  // A LINGYUSHUISHOU_OPERA_TYPE.
  int param = 0;
  FIELDS(opera_type, param)
};

// The guild war's final order: per tier, in tier order, its guilds from first to last.
struct SCGuildBattleRankInfo {
  static constexpr MessageType kType = MessageBlock::kGuildActivity + 70;
  std::vector<std::vector<GuildBattleRankEntry>> xmz_rank_list;
  FIELDS(xmz_rank_list)
};

// ---- The guild war's scene ----------------------------------------------------------------------

// Who holds one of the war's areas.
struct XianMengZhanAreaOwner {
  int area_index = 0;  // From 0.
  int guild_id = 0;    // 0 while nobody holds it.
  std::string guild_name;
  int guild_score = 0;
  int guild_camp = 0;
  FIELDS(area_index, guild_id, guild_name, guild_score, guild_camp)
};

// One guild of the war's ranking.
struct XianMengZhanGuildRank {
  int guild_id = 0;
  std::string guild_name;
  int guild_score = 0;
  int guild_camp = 0;
  FIELDS(guild_id, guild_name, guild_score, guild_camp)
};

// The centre's owner (guild id 0 while nobody holds it) and the defend areas'.
struct SCXianMengZhanDefendAreaInfo {
  static constexpr MessageType kType = MessageBlock::kGuildWar + 1;
  int center_area_guild_id = 0;
  std::string center_area_guild_name;
  int center_area_guild_score = 0;
  int center_area_guild_camp = 0;
  std::vector<XianMengZhanAreaOwner> defend_area_list;
  FIELDS(center_area_guild_id, center_area_guild_name, center_area_guild_score,
         center_area_guild_camp, defend_area_list)
};

struct SCXianMengZhanGuildRankInfo {
  static constexpr MessageType kType = MessageBlock::kGuildWar + 2;
  std::vector<XianMengZhanGuildRank> rank_list;
  FIELDS(rank_list)
};

// The player's own figures in the war.
struct SCXianMengZhanUserInfo {
  static constexpr MessageType kType = MessageBlock::kGuildWar + 3;
  int notify_reason = 0;
  int call_count = 0;  // Guild calls made.
  int call_allow = 0;
  int score = 0;
  int kill_count = 0;
  int64_t last_realive_here_timestamp = 0;
  int lianzhan = 0;  // The current kill streak.
  int assist_count = 0;
  int relive_times = 0;
  FIELDS(notify_reason, call_count, call_allow, score, kill_count, last_realive_here_timestamp,
         lianzhan, assist_count, relive_times)
};

// The player's guild in the war.
struct SCXianMengZhanGuildInfo {
  static constexpr MessageType kType = MessageBlock::kGuildWar + 4;
  int score = 0;
  int area_index = 0;
  int64_t last_call_time = 0;
  FIELDS(score, area_index, last_call_time)
};

// A member calls the guild to where they stand.
struct SCXianMengZhanGuildCallNotice {
  static constexpr MessageType kType = MessageBlock::kGuildWar + 5;
  std::string caller_name;
  FIELDS(caller_name)
};

struct SCXianMengZhanResult {
  static constexpr MessageType kType = MessageBlock::kGuildWar + 6;
  int guild_rank = 0;  // From 1.
  int guild_score = 0;
  int kill_score = 0;
  int total_score = 0;
  FIELDS(guild_rank, guild_score, kill_score, total_score)
};

// A role's kill streak changed.
struct SCXianmengzhanLianzhanChange {
  static constexpr MessageType kType = MessageBlock::kGuildWar + 7;
  int obj_id = 0;
  int lianzhan = 0;
  FIELDS(obj_id, lianzhan)
};

struct CSXianMengZhanGuildCall {
  static constexpr MessageType kType = MessageBlock::kGuildWar + 20;
  int use_gold = 0;  // 1 for a call paid in gold.
  FIELDS(use_gold)
};

// The player answers a guild call and goes to the caller.
struct CSXianMengZhanGuildFollow {
  static constexpr MessageType kType = MessageBlock::kGuildWar + 21;
  FIELDS()
};

}  // namespace corvanth
