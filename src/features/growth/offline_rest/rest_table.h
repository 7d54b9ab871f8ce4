#pragma once

#include <optional>
#include <vector>

#include "base/fields.h"
#include "framework/tables/config_manager.h"

namespace corvanth {

// Where a role of one level hangs up, in logic tiles.
struct RestRewardRow {
  int level = 0;
  int scene_id = 0;
  int pos_x = 0;
  int pos_y = 0;
  FIELDS(level, scene_id, pos_x, pos_y)
};

struct RestOtherRow {
  int hang_limit_level = 0;      // From this level on, low offline time is announced.
  int hang_begin_calc_time = 0;  // Seconds after going offline at which offline gains begin.
  FIELDS(hang_limit_level, hang_begin_calc_time)
};

// Offline rest and hang-up: shared by the offline rest and the multiplied experience.
struct RestTable {
  static constexpr TableName kTable{"rest_auto"};
  std::vector<RestRewardRow> rest_reward;
  std::vector<RestOtherRow> other;
  FIELDS(rest_reward, other)

  // 0 without the row.
  int HangLimitLevel() const { return other.empty() ? 0 : other.front().hang_limit_level; }
  int HangBeginCalcTime() const { return other.empty() ? 0 : other.front().hang_begin_calc_time; }
};

}  // namespace corvanth
