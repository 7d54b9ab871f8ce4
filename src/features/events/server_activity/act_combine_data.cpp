/*
 * Turns a sub-activity's end day and end time into server seconds, and those into the days, hours
 * and minutes left. Each method builds on the one before it and passes an unknown end on as null,
 * 0 or nullopt.
 */
#include "features/events/server_activity/act_combine_data.h"

#include <algorithm>

#include "features/events/server_activity/server_activity_data.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"

namespace corvanth {
namespace {

constexpr int64_t kDaySeconds = 86400;
constexpr int kHhmm = 100;

}  // namespace

const CombineActTimeRow* ActCombineData::GetCombineActTimeConfig(int sub_type) const {
  const std::vector<CombineActTimeRow>& rows = table_->activity_time;
  const auto last =
      std::ranges::find(rows.rbegin(), rows.rend(), sub_type, &CombineActTimeRow::sub_type);
  return last == rows.rend() ? nullptr : &*last;
}

int64_t ActCombineData::GetCombineActEndTime(int sub_type) const {
  const CombineActTimeRow* row = GetCombineActTimeConfig(sub_type);
  const std::optional<int64_t> merged = TimeCtrl::GetServerRealCombineTime();
  if (!row || !merged || *merged <= 0) return 0;
  // Day 1 is the merge day itself, so an end_day of 3 adds two days before the cut to midnight.
  const int64_t end_day = *merged + (static_cast<int64_t>(row->end_day) - 1) * kDaySeconds;
  const int64_t midnight = TimeCtrl::NowDayTimeStart(static_cast<double>(end_day));
  // end_time packs hour and minute in one number: 2130 gives 21 * 3600 + 30 * 60 = 77400 seconds
  // past midnight.
  return midnight + static_cast<int64_t>(row->end_time / kHhmm) * 3600 +
         static_cast<int64_t>(row->end_time % kHhmm) * 60;
}

std::optional<ActivityLeftTime> ActCombineData::GetCombineActTimeLeft(int sub_type) const {
  const int64_t end = GetCombineActEndTime(sub_type);
  if (end == 0) return std::nullopt;
  const int64_t seconds = std::max<int64_t>(0, end - TimeCtrl::GetServerSeconds());
  const TimeSpan span = TimeUtil::Format2TableDHM(static_cast<double>(seconds));
  return ActivityLeftTime{.day = span.day, .hour = span.hour, .min = span.min};
}

}  // namespace corvanth
