#pragma once

#include <string>
#include <vector>

#include "framework/tables/combine_activity_table.h"
#include "framework/tables/table.h"

// The older, smaller merged-server table that the start-up list loads from the older folder. No
// feature reads it; its sub-activity numbers are its own, not those of the celebration's pages.

namespace corvanth {

// A sub-activity of the older table and the merged days it runs.
struct OlderCombineActTimeRow {
  int sub_type = 0;
  std::string name;
  int begin_day = 1;  // 1: the day of the merge.
  int end_day = 1;
  int is_open = 1;
  int end_time = 2400;  // HHMM.
  std::string reward_desc;
  FIELDS(sub_type, name, begin_day, end_day, is_open, end_time, reward_desc)
};

struct OlderCombineActivityTable {
  static constexpr TableName kTable{
      .name = "combineserveractivity_auto", .folder = TableFolder::kOlder, .partial = true};
  std::vector<OlderCombineActTimeRow> activity_time;
  std::vector<CombineRankRewardRow> rank_reward;
  FIELDS(activity_time, rank_reward)
};

}  // namespace corvanth
