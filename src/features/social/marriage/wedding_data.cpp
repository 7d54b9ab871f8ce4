/*
 * Tells whether a banquet is being held and whether the player is its bride or groom, from the
 * record the marriage model keeps.
 */
#include "features/social/marriage/wedding_data.h"

#include "player/role/role_data.h"

namespace corvanth {

bool WeddingData::IsHunyanOpen() const {
  return marry_.wedding_info.Received() && GetCurWeddingInfo().role_id != 0;
}

bool WeddingData::IsCouple() const {
  const SCHunYanCurWeddingAllInfo& info = GetCurWeddingInfo();
  const int64_t me = RoleData::Vo().role_id;
  return IsHunyanOpen() && (info.role_id == me || info.lover_role_id == me);
}

}  // namespace corvanth
