#include "features/growth/exp_pool/exp_pool_data.h"

#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"

namespace corvanth {
namespace {

constexpr int kPoolDays = 3;

}  // namespace

int ExpPoolData::GetRewardLevel() const {
  return GetOrginalExp().empty() ? 0 : GetOrginalExp().front().reward_level;
}

double ExpPoolData::GetExppoolEndTime() {
  const auto start = static_cast<double>(TimeCtrl::GetServerRealStartTime());
  const CalendarTime date = TimeUtil::ToCalendar(start);
  const double since_midnight =
      date.hour * TimeUtil::kSecondsPerHour + date.min * TimeUtil::kSecondsPerMinute + date.sec;
  return start - since_midnight + kPoolDays * TimeUtil::kSecondsPerDay;
}

}  // namespace corvanth
