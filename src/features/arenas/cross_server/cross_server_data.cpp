/*
 * Answers whether an activity is a cross-server one and whether one is open now, asking
 * ActivityData at every call and keeping no status of its own.
 */
#include "features/arenas/cross_server/cross_server_data.h"

#include <algorithm>

#include "player/activity/activity_data.h"

namespace corvanth {

bool CrossServerData::CheckIsKfType(int activity_type) {
  return std::ranges::find(CS_TYPE_T, activity_type) != CS_TYPE_T.end();
}

namespace {

bool IsOpen(int activity_type) {
  const std::optional<ActivityStatus> status =
      ActivityData::Instance().GetActivityStatuByType(activity_type);
  return status && status->status == ACTIVITY_STATUS::OPEN;
}

}  // namespace

bool CrossServerData::HasKfOpen() { return std::ranges::any_of(CS_TYPE_T, IsOpen); }

bool CrossServerData::HasStayOpen() const {
  // The zero test spares the lookup while no hop has been requested.
  return HasKfOpen() || (LAST_CROSS_TYPE != 0 && IsOpen(LAST_CROSS_TYPE));
}

}  // namespace corvanth
