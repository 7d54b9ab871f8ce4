#pragma once

#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

namespace corvanth {

// The timed treasure realm: its key and scene, what a day and a key give, and its showcase.
struct DaBaoTable {
  struct Other {
    int item_id = 0;  // The key.
    int scene_id = 0;
    int everyday_free_key_count = 0;
    int use_one_key_add_time = 0;  // Minutes of stay that one key adds.
    FIELDS(item_id, scene_id, everyday_free_key_count, use_one_key_add_time)
  };
  struct Reward {
    int seq = 0;
    ItemDataWrapper reward_item;
    FIELDS(seq, reward_item)
  };

  static constexpr TableName kTable{.name = "limit_time_dabaofbconfig_auto", .partial = true};
  Other other;  // The first row of the sheet; zeros when it has none.
  std::vector<Reward> reward;
  FIELDS(other, reward)
};

}  // namespace corvanth
