#pragma once

#include <vector>

#include "base/geometry.h"
#include "framework/tables/table.h"

namespace corvanth {

// Where a role of one level hunts.
struct HuntingSpotRow {
  int scene_id = 0;
  int pos_x = 0;
  int pos_y = 0;
  FIELDS(scene_id, pos_x, pos_y)

  TilePos Tile() const { return {pos_x, pos_y}; }
};

struct HuntingSpotTable {
  static constexpr TableName kTable{.name = "rest_auto", .partial = true};
  std::vector<HuntingSpotRow> rest_reward;  // From level 1.
  FIELDS(rest_reward)
};

}  // namespace corvanth
