#pragma once

#include <cstdint>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The ranked guild battle: two guilds, side 0 and side 1, fight over towers and homes; roles earn
// score, contribution and machine points, and spend the points on war machines.

namespace corvanth {

// Why the server sent the player's record; kEnd closes the battle and shows its end view.
namespace GUILD_BATTLE_NOTIFY_REASON {
inline constexpr int kUpdate = 0;
inline constexpr int kEnd = 1;
}  // namespace GUILD_BATTLE_NOTIFY_REASON

// The two war machines a role can turn into.
namespace GUILD_BATTLE_MACHINE_TYPE {
inline constexpr int kAttack = 1;
inline constexpr int kDefence = 2;
}  // namespace GUILD_BATTLE_MACHINE_TYPE

struct GuildBattleRoleInfo {
  int notify_reason = 0;
  int side = 0;      // 0 or 1.
  int xiehun = 0;    // Machine points.
  int gongxian = 0;  // Contribution.
  int score = 0;
  int reward_fetch_stage = -1;  // The seq of the highest reward stage reached; -1 for none.
  FIELDS(notify_reason, side, xiehun, gongxian, score, reward_fetch_stage)
};

struct SCGuildBattleSceneUserInfo {
  static constexpr MessageType kType = MessageBlock::kGuildBattle + 1;
  GuildBattleRoleInfo role_info_list;
  FIELDS(role_info_list)
};

struct GuildBattleSideInfo {
  int64_t total_score = 0;
  FIELDS(total_score)
};

// The sides' records are indexed by side; the winner is known once the battle ends.
struct SCGuildBattleSceneGlobalInfo {
  static constexpr MessageType kType = MessageBlock::kGuildBattle + 2;
  std::vector<GuildBattleSideInfo> guild_info_list;
  int guild_battle_stage = 0;
  int64_t delay_kickout_timestamp = 0;
  int winner_side = -1;
  FIELDS(guild_info_list, guild_battle_stage, delay_kickout_timestamp, winner_side)
};

struct CSGuildBattleBuyMachineReq {
  static constexpr MessageType kType = MessageBlock::kGuildBattle + 3;
  int machine_type = 0;  // A GUILD_BATTLE_MACHINE_TYPE.
  FIELDS(machine_type)
};

}  // namespace corvanth
