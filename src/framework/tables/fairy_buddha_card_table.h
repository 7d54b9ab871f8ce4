#pragma once

#include <cstdint>
#include <vector>

#include "framework/tables/table.h"

// The privilege cards' table, as their window shows it and the practice server sells and pays them.

namespace corvanth {

// One privilege card; row t of its sheet is card type t.
struct FairyBuddhaCardRow {
  int card_type = 0;
  int64_t use_gold = 0;       // The price in gold.
  int64_t day_gold_bind = 0;  // Paid out once a day while the card runs.
  int64_t add_gongji = 0;
  int title_id = 0;
  int64_t title_description = 0;  // The figure of the card's second benefit line.
  int64_t mystery_cabin_count = 0;
  FIELDS(card_type, use_gold, day_gold_bind, add_gongji, title_id, title_description,
         mystery_cabin_count)
};

struct FairyBuddhaCardTable {
  static constexpr TableName kTable{.name = "fairybuddhacardcfg_auto", .partial = true};
  std::vector<FairyBuddhaCardRow> fairy_buddha_card;
  FIELDS(fairy_buddha_card)
};

}  // namespace corvanth
