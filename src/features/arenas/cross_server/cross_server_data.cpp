#include "features/arenas/cross_server/cross_server_data.h"

#include <algorithm>

#include "player/activity/activity_data.h"

namespace corvanth {

bool CrossServerData::CheckIsKfType(int activity_type) {
  return std::ranges::find(CS_TYPE_T, activity_type) != CS_TYPE_T.end();
}

bool CrossServerData::HasKfOpen() {
  const ActivityData& activities = ActivityData::Instance();
  return std::ranges::any_of(CS_TYPE_T, [&](int type) {
    const std::optional<ActivityStatus> status = activities.GetActivityStatuByType(type);
    return status && status->status == ACTIVITY_STATUS::OPEN;
  });
}

}  // namespace corvanth
