#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The hall's standings and the exchange frenzy in the random activities' table, as the hall's
// pages show them and the practice server gives them.

namespace corvanth {

// The titles that the three battlefields' winners carry.
struct ZhengbaTitleRow {
  int title1 = 0;  // The three-side melee's.
  int title2 = 0;  // The guild siege's.
  int title3 = 0;  // The guild war's.
  FIELDS(title1, title2, title3)
};

// The gold that a place of the boss hunters' ranking earns its guild.
struct BossHunterRewardRow {
  int rank = 0;  // From 1.
  int64_t reward_gold = 0;
  FIELDS(rank, reward_gold)
};

// A title that belongs to one player of the server at a time.
struct CelebrityTitleRow {
  int title_id = 0;
  std::string title_name;  // The key of its owner in the server's record.
  FIELDS(title_id, title_name)
};

// An offer of the exchange frenzy: so many of one material for a reward.
struct ConvertCrazyRow {
  int seq = 0;  // From 0: its counts stand at seq + 1 of the server's lists.
  ItemDataWrapper reward_item;
  int consume_stuff_id = 0;
  int consume_stuff_num = 0;
  int limit = 1;  // Exchanges allowed to a role.
  FIELDS(seq, reward_item, consume_stuff_id, consume_stuff_num, limit)
};

struct HallRecordsTable {
  static constexpr TableName kTable{.name = "randactivityconfig_auto", .partial = true};
  std::vector<ZhengbaTitleRow> zhanchangzhengba;
  std::vector<BossHunterRewardRow> boss_hunter_reward;
  std::vector<CelebrityTitleRow> celebrity_title;
  std::vector<ConvertCrazyRow> convert_crazy;
  FIELDS(zhanchangzhengba, boss_hunter_reward, celebrity_title, convert_crazy)
};

}  // namespace corvanth
