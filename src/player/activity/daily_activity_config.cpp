#include "player/activity/daily_activity_config.h"

#include "base/text.h"

namespace corvanth {

std::vector<int> DailyActivityRow::OpenDays() const {
  std::vector<int> days;
  for (const std::string& piece : Split(open_day, ":")) {
    if (const std::optional<int> day = ParseInt(piece)) days.push_back(*day);
  }
  return days;
}

const DailyActivityRow* DailyActivityConfig::GetActivityConfig(int act_type) const {
  for (const auto& [act_id, row] : table_->daily) {
    if (row.act_type == act_type) return &row;
  }
  return nullptr;
}

}  // namespace corvanth
