/*
 * Forwards the mirrors that server_activity holds, by reference, so callers here follow those same
 * records and not copies.
 */
#include "features/events/lucky_buy/lucky_buy_combine.h"

#include "features/events/server_activity/server_activity_mirrors.h"

namespace corvanth {

const Mirror<SCCSAActivityInfo>& LuckyBuyCombine::activity_info() {
  return server_activity::CombineActivityInfo();
}

const Mirror<SCCSARoleInfo>& LuckyBuyCombine::role_info() {
  return server_activity::CombineRoleInfo();
}

}  // namespace corvanth
