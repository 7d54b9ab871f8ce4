/*
 * Scans the whole daily table for an activity type, since its rows are keyed by `act_id`.
 */
#include "player/activity/daily_activity_config.h"

namespace corvanth {

const DailyActivityRow* DailyActivityConfig::GetActivityConfig(int act_type) const {
  for (const auto& [act_id, row] : table_->daily) {
    if (row.act_type == act_type) return &row;
  }
  return nullptr;
}

}  // namespace corvanth
