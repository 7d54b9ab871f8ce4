/*
 * Finds hall levels by type and matches information replies to waiting routes.
 */
#include "features/social/guild/model/guild_records.h"

namespace corvanth {

int GuildVo::HallLevel(int hall_type) const {
  const int position = hall_type - 1;
  if (position < 0 || position >= static_cast<int>(hall_level_list.size())) return 0;
  return hall_level_list[position];
}

bool GuildIOpen::Consume(Route route, int reply_guild_id) {
  // A lowered route is empty and equals no id, so it takes nothing.
  if (asked_[route] != reply_guild_id) return false;
  asked_[route].reset();
  return true;
}

}  // namespace corvanth
