#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The cross-server guild battle over six cities. City 0 is the main city, 1 to 5 the element
// cities; in these messages a city goes by its index plus 1.

namespace corvanth {

namespace CROSS_GUILDBATTLE_OPERATE {
inline constexpr int CROSS_GUILDBATTLE_OPERATE_REQ_INFO = 0;
inline constexpr int CROSS_GUILDBATTLE_OPERATE_FETCH_REWARD = 1;  // param1: the city index.
}  // namespace CROSS_GUILDBATTLE_OPERATE

namespace CROSS_GUILDBATTLE {
inline constexpr int CROSS_GUILDBATTLE_MAX_CITY = 6;
inline constexpr int CROSS_GUILDBATTLE_MAX_FLAG_IN_SCENE = 3;
}  // namespace CROSS_GUILDBATTLE

// Who holds one city.
struct CrossGuildBattleCityInfo {
  int index = 0;     // The city index plus 1.
  int sort = 0;      // Display order.
  int guild_id = 0;  // Above 0 while the city is held.
  std::string guild_name;
  std::string guild_tuanzhang_name;
  int server_id = 0;
  int plat_type = 0;
  FIELDS(index, sort, guild_id, guild_name, guild_tuanzhang_name, server_id, plat_type)
};

struct SCCrossGuildBattleInfo {
  static constexpr MessageType kType = MessageBlock::kKuafuGuildBattle + 1;
  uint32_t guild_reward_flag = 0;  // Bit n set: the holder reward of city n is fetched.
  std::vector<CrossGuildBattleCityInfo> kf_battle_list;
  FIELDS(guild_reward_flag, kf_battle_list)
};

// Whatever the type, param_1 is the player's personal score.
struct SCCrossGuildBattleNotifyInfo {
  static constexpr MessageType kType = MessageBlock::kKuafuGuildBattle + 2;
  int notify_type = 0;
  int param_1 = 0;
  int param_2 = 0;
  FIELDS(notify_type, param_1, param_2)
};

// One pillar of the city the player stands in. Unheld, its platform and server are -1.
struct CrossGuildBattleFlagInfo {
  int monster_id = 0;
  std::string guild_name;
  int plat_type = -1;
  int server_id = -1;
  int64_t cur_hp = 0;
  int64_t max_hp = 0;
  FIELDS(monster_id, guild_name, plat_type, server_id, cur_hp, max_hp)
};

struct CrossGuildBattleRankItem {
  std::string guild_name;
  int score = 0;
  int own_num = 0;
  FIELDS(guild_name, score, own_num)
};

struct SCCrossGuildBattleSceneInfo {
  static constexpr MessageType kType = MessageBlock::kKuafuGuildBattle + 3;
  std::vector<CrossGuildBattleFlagInfo> flag_list;
  std::vector<int> guild_join_num_list;  // One count per city, city n at position n + 1.
  int rank_list_count = 0;
  std::vector<CrossGuildBattleRankItem> rank_list;  // In display order.
  FIELDS(flag_list, guild_join_num_list, rank_list_count, rank_list)
};

struct CSCrossGuildBattleOperate {
  static constexpr MessageType kType = MessageBlock::kKuafuGuildBattle + 4;
  int req_type = 0;  // A CROSS_GUILDBATTLE_OPERATE.
  int param1 = 0;
  int param2 = 0;
  FIELDS(req_type, param1, param2)
};

}  // namespace corvanth
