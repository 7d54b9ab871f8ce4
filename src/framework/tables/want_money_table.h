#pragma once

#include <cstdint>
#include <vector>

#include "framework/tables/table.h"

// The recharge draw's sheet of the random activities' table.

namespace corvanth {

// A tier of the recharge draw: once the role's top-ups reach `charged`, one draw pays at least
// `random_min` bound gold.
struct WantMoneyTierRow {
  int reward_state = 0;  // The tier's key, as the role's record names it.
  int64_t charged = 0;
  int random_min = 0;
  int random_max = 0;  // The server's to draw within.
  FIELDS(reward_state, charged, random_min, random_max)
};

struct WantMoneyTable {
  static constexpr TableName kTable{.name = "randactivityconfig_auto", .partial = true};
  std::vector<WantMoneyTierRow> chongzhi_want_money;
  FIELDS(chongzhi_want_money)
};

}  // namespace corvanth
