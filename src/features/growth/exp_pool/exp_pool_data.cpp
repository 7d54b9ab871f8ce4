#include "features/growth/exp_pool/exp_pool_data.h"

#include "base/local_time.h"
#include "framework/time_ctrl.h"

namespace corvanth {
namespace {

constexpr int kPoolDays = 3;

}  // namespace

int ExpPoolData::GetRewardLevel() const {
  return GetOrginalExp().empty() ? 0 : GetOrginalExp().front().reward_level;
}

// Calendar days, so that a change of the clocks among them still ends the pool at midnight.
double ExpPoolData::GetExppoolEndTime() {
  const auto start = static_cast<double>(TimeCtrl::GetServerRealStartTime());
  return static_cast<double>(LocalMidnight(start, kPoolDays));
}

}  // namespace corvanth
