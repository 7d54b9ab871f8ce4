#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The power rankings' sheets of the random activities' table: the stages that the window shows and
// the practice server pays, and each ranking's settlement and prize.

namespace corvanth {

// A stage of a ranking: reached at a power of the ranking's kind, claimed once.
struct BipinStageRow {
  int activity_type = 0;
  int seq = 0;  // From 0: bit seq of the claim flags.
  int64_t need_capability = 0;
  ItemDataWrapper reward_item;   // None when its item_id is 0.
  int64_t reward_bind_gold = 0;  // None when 0.
  std::string requiremeng_desc;  // A format with one place: the role's power.
  FIELDS(activity_type, seq, need_capability, reward_item, reward_bind_gold, requiremeng_desc)
};

// One ranking: its settlement day, what it says of itself and of its prize, and the prize's model.
struct BipinRankRow {
  int activity_type = 0;
  int reward_day = 0;       // Settled at the local midnight that follows start + reward_day days.
  std::string desc;         // Rich text.
  std::string rank_desc;    // Rich text about the prize.
  std::string player_desc;  // A format with one place: a top player's power.
  // The prize's model, by the ranking's kind; the total ranking gives one per base profession,
  // joined by "#".
  std::string model_effcet;
  int model_effcet_x = 0;
  int model_effcet_y = 0;
  double model_scale = 1;
  FIELDS(activity_type, reward_day, desc, rank_desc, player_desc, model_effcet, model_effcet_x,
         model_effcet_y, model_scale)
};

struct BipinTable {
  static constexpr TableName kTable{.name = "randactivityconfig_auto", .partial = true};
  std::vector<BipinStageRow> bipin_all;
  std::vector<BipinRankRow> bipin_rank;
  FIELDS(bipin_all, bipin_rank)
};

}  // namespace corvanth
