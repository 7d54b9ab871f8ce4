#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/guild_records.h"
#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The guild's wars as its window asks for them: the siege's state and its daily reward, the guild
// war's pairings and final order, and the guild war's territory reward.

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

}  // namespace corvanth
