#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "features/social/guild/model/guild_data.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/guild_tables.h"
#include "framework/tables/lingyu_shuishou_table.h"
#include "protocol/common_struct.h"
#include "protocol/guild_records.h"

// What the siege and the guild war's territories show, worked out from what the server told: who
// holds each place, whether its reward is the player's to take today, and who may join.

namespace corvanth {

// What a siege or territory reward window shows of one place.
struct GuildBattleRewardRecord {
  int rank = 0;
  bool is_can_get = false;
  bool is_my_guild = false;
  std::string cur_state_str;  // Markup.
  std::vector<ItemDataWrapper> item_list;
};

// A siege place's daily reward for a post: its three items and the place's town.
struct GuildSiegeLingDiConfig {
  std::vector<ItemDataWrapper> item_list;
  std::string town_name;
};

// One guild of the guild war's guild ranking, which decides who holds the five territories.
struct GuildWarRankRow {
  int guild_id = 0;
  std::string guild_name;
  int camp = 0;
};

namespace GuildWarRules {

// The territories that the guild war's ranking hands out.
inline constexpr int kTerritories = 5;
// What a territory's second and third rewards are paid in.
inline constexpr int kCoinItem = 65536;
inline constexpr int kYuanliItem = 90070;

// The siege's place rows in owner order. A place of the own guild reads 1 while today's reward
// waits and 2 once it is taken; any other place reads 0.
std::vector<GuildRankData> SiegePlaceRows(const std::vector<GuildSiegeEntry>& owners,
                                          int own_guild_id, int claimed_today);

std::optional<GuildSiegeLingDiConfig> GetLingDiConfig(const GuildSiegeConfigTable& table, int rank,
                                                      bool is_leader);

// The siege reward of place `rank`, whose holder is the owner list's entry at that position.
GuildBattleRewardRecord SiegeRewardRecord(const GuildSiegeConfigTable& table,
                                          const std::vector<GuildSiegeEntry>& owners, int rank,
                                          int own_guild_id, bool is_leader, int claimed_today);

// Territory `rank` (1 to 5) held by the ranking's entry at that position.
GuildBattleRewardRecord TerritoryRewardRecord(const LingyuShuishouTable& table,
                                              const std::vector<GuildWarRankRow>& ranking, int rank,
                                              int own_guild_id, int claimed_today);

// The territory whose reward box glows: the own guild's place among the first five while today's
// reward waits.
std::optional<int> GlowingTerritory(const std::vector<GuildWarRankRow>& ranking, int own_guild_id,
                                    int claimed_today);

// Why joining a guild activity was refused, or that the request went.
enum class JoinOutcome { kNoActivity, kNoDailyRow, kLevelTooLow, kWaiting, kClosed, kEntered };

// Enters the activity's battlefield when it is open and the role's level reaches the activity's,
// or tells the player why not. `on_entered` runs after the request went.
JoinOutcome JoinActivity(int activity_type, int role_level,
                         const std::function<void()>& on_entered);

}  // namespace GuildWarRules

}  // namespace corvanth
