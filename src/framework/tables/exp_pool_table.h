#pragma once

#include <cstdint>
#include <vector>

#include "framework/tables/table.h"

// The experience pool's sheet of the opening week's table, as its window shows it and the practice
// server pays it.

namespace corvanth {

// What the pool holds on one of the server's first days.
struct ExpPoolRow {
  int open_day = 0;
  int64_t exp = 0;       // Added to the pool that day.
  int reward_level = 0;  // A VIP player claims from this level on.
  FIELDS(open_day, exp, reward_level)
};

struct OpenGameActivityTable {
  // The opening week's events read the same table's other sheets.
  static constexpr TableName kTable{.name = "opengameactivity_auto", .partial = true};
  std::vector<ExpPoolRow> exp_pool;
  FIELDS(exp_pool)
};

}  // namespace corvanth
