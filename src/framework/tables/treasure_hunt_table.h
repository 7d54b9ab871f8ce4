#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The global treasure hunt's sheets of the random activities' table, as its page shows them and
// the practice server counts them.

namespace corvanth {

// A reward of the treasure hunt; those marked to show fill the page's cells.
struct NationalCelebrationTimesRow {
  int show = 0;  // 1: shown.
  ItemDataWrapper reward_item;
  FIELDS(show, reward_item)
};

// A milestone of the server's hand-ins, in ascending order of count.
struct NationalCelebrationProgressRow {
  int seq = 0;  // The bit of the fetched flags, and what a fetch sends.
  int64_t need_progress_var = 0;
  int reward_type = 0;  // 2: a reward that each role fetches here.
  std::string pic_name;
  std::vector<ItemDataWrapper> reward_item;  // What a fetch here gives.
  FIELDS(seq, need_progress_var, reward_type, pic_name, reward_item)
};

struct NationalCelebrationOtherRow {
  int national_celebration_commit_item_id = 0;
  int64_t national_celebration_commit_gold = 0;
  FIELDS(national_celebration_commit_item_id, national_celebration_commit_gold)
};

struct GobalXunbaoTable {
  static constexpr TableName kTable{.name = "randactivityconfig_auto", .partial = true};
  std::vector<NationalCelebrationTimesRow> nationa_celebration_times;
  std::vector<NationalCelebrationProgressRow> nationa_celebration_progress;
  std::vector<NationalCelebrationOtherRow> other;
  FIELDS(nationa_celebration_times, nationa_celebration_progress, other)
};

}  // namespace corvanth
