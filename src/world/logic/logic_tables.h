#pragma once

#include <vector>

#include "framework/tables/config_manager.h"
#include "framework/tables/hunting_spot_table.h"

namespace corvanth {

// The scenes that reward a player for staying in automatic battle.
struct HangUpActivityTable {
  struct Row {
    int scene_id = 0;
    FIELDS(scene_id)
  };

  static constexpr TableName kTable{.name = "guajiactivityconfig_auto", .partial = true};
  std::vector<Row> guaji_activity;
  FIELDS(guaji_activity)
};

}  // namespace corvanth
