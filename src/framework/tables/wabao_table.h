#pragma once

#include <cstdint>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The daily treasure dig's figures, of wabaoconfig_auto: what its window shows, and what the
// practice server allows, charges and gives.

namespace corvanth {

struct WaBaoTable {
  struct Other {
    int free_times = 0;
    int64_t buy_times_cost = 0;
    int64_t quick_complete_cost = 0;
    // What a dig gives; the client shows nothing of it.
    std::vector<ItemDataWrapper> reward_item;
    FIELDS(free_times, buy_times_cost, quick_complete_cost, reward_item)
  };
  static constexpr TableName kTable{"wabaoconfig_auto"};
  std::vector<Other> other;
  FIELDS(other)
};

}  // namespace corvanth
