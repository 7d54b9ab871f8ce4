#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The events hall's standings and rebates: the battlefields' winners, the boss hunters' guilds,
// the owners of the celebrity titles, the spending rebates and the exchange frenzy.

namespace corvanth::MessageBlock {

// The two blocks after the operator events' own, kept here so that the shared list of blocks is
// not rebuilt for them.
inline constexpr int kHallRecords = 26100;  // Winners, hunters and title owners of the hall.
inline constexpr int kHallRebates = 26200;  // The hall's spending rebates and exchanges.
static_assert(kHallRecords > kMoLong);

}  // namespace corvanth::MessageBlock

namespace corvanth::RA_QITIAN_XIAOFEI_FANLI_OPE_TYPE {

// The seven-day rebate's operations, through CSRandActivityOperaReq.
inline constexpr int QITIAN_XIAOFEI_FANLI_QUERY_INFO = 0;
inline constexpr int QITIAN_XIAOFEI_FANLI_FRETCH_REWARD = 1;  // param_1: the card, 0 to 6.

}  // namespace corvanth::RA_QITIAN_XIAOFEI_FANLI_OPE_TYPE

namespace corvanth {

// ---- Standings ----

// The last winner of each guild battlefield (a role id, 0 or less for none) and when each next
// starts, in server seconds (0 for not planned). Pushed on entry and when a winner changes.
struct SCZhanchangZhengbaInfo {
  static constexpr MessageType kType = MessageBlock::kHallRecords + 1;
  int64_t qunxianluandou_first = 0;
  int64_t qunxianluandou_begintime = 0;
  int64_t gongchengzhan_first = 0;
  int64_t gongchengzhan_begintime = 0;
  int64_t xianmengzhan_first = 0;
  int64_t xianmengzhan_begintime = 0;
  FIELDS(qunxianluandou_first, qunxianluandou_begintime, gongchengzhan_first,
         gongchengzhan_begintime, xianmengzhan_first, xianmengzhan_begintime)
};

// Asks for SCOpenGameBossHunterInfo.
struct CSOpenGameBossHunterReq {
  static constexpr MessageType kType = MessageBlock::kHallRecords + 2;
  FIELDS()
};

// A guild of the boss hunters' ranking. Names are as the players wrote them.
struct BossHunterGuild {
  std::string guild_name;
  std::string tuan_zhang_name;  // The guild's leader.
  int64_t boss_score = 0;
  FIELDS(guild_name, tuan_zhang_name, boss_score)
};

// The opening week's boss hunters: guilds by their boss points, first place first, and the
// role's own guild.
struct SCOpenGameBossHunterInfo {
  static constexpr MessageType kType = MessageBlock::kHallRecords + 3;
  std::vector<BossHunterGuild> rank_list;
  std::string role_guild_name;  // Empty without a guild.
  int64_t role_boss_score = 0;
  std::string role_tuan_zhang_name;
  FIELDS(rank_list, role_guild_name, role_boss_score, role_tuan_zhang_name)
};

// Asks for SCTitleOwnerInfo.
struct CSGetTitleOwnerInfo {
  static constexpr MessageType kType = MessageBlock::kHallRecords + 4;
  FIELDS()
};

// Who holds a celebrity title: uid 0 while nobody does.
struct TitleOwner {
  std::string title_name;  // The key of the title's row in the celebrity sheet.
  int64_t uid = 0;
  std::string name;  // As the player wrote it.
  FIELDS(title_name, uid, name)
};

struct SCTitleOwnerInfo {
  static constexpr MessageType kType = MessageBlock::kHallRecords + 5;
  std::vector<TitleOwner> owner_list;
  FIELDS(owner_list)
};

// ---- Rebates and exchanges ----

// The seven-day rebate: gold spent on each of the event's days, claimed at its end.
struct SCRAQitianXiaofeiInfo {
  static constexpr MessageType kType = MessageBlock::kHallRebates + 1;
  int activity_day_index = 0;         // 1 to 7, then 8, the day of the claims; 0 for none.
  std::vector<int64_t> consume_data;  // Gold spent on day i at position i - 1.
  int64_t fetch_flag = 0;             // Bit i: the card of day i + 1 has been claimed.
  FIELDS(activity_day_index, consume_data, fetch_flag)
};

// The exchange frenzy: exchanges allowed and made, by the offer's seq from 0.
struct SCRAConvertCrazyInfo {
  static constexpr MessageType kType = MessageBlock::kHallRebates + 2;
  std::vector<int> can_convert_num_list;
  std::vector<int> convert_info_list;
  FIELDS(can_convert_num_list, convert_info_list)
};

// The consumption rebate: gold spent while the event runs, its rate and what it has paid back.
struct SCRAConsumeGoldFanliInfo {
  static constexpr MessageType kType = MessageBlock::kHallRebates + 3;
  int64_t consume_gold = 0;
  int consume_percent = 0;  // In percent.
  int64_t consume_fanli = 0;
  FIELDS(consume_gold, consume_percent, consume_fanli)
};

}  // namespace corvanth
