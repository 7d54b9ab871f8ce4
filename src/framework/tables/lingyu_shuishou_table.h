#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The guild war's territory rewards, as the reward window shows them and the practice server pays
// them.

namespace corvanth {

// The guild war's territory rewards by territory, from 0.
struct GuildRankRewardRow {
  int rank = 0;
  std::string town_name;
  int64_t coin = 0;
  int64_t yuanli = 0;
  ItemDataWrapper reward_item;
  FIELDS(rank, town_name, coin, yuanli, reward_item)
};

struct LingyuShuishouTable {
  static constexpr TableName kTable{.name = "lingyushuishou_auto", .partial = true};
  std::vector<GuildRankRewardRow> guild_rank_reward;
  FIELDS(guild_rank_reward)
};

}  // namespace corvanth
