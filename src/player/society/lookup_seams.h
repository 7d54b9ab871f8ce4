#pragma once

#include <cstdint>
#include <functional>

#include "base/seam.h"
#include "base/singleton.h"
#include "base/token.h"
#include "protocol/role_vo.h"

namespace corvanth {

// What windows ask of the player lookup and the rankings, which answer for every window that
// shows another player or a ranking. Neutral until those features plug in. They live with the
// player services, before any controller.
struct LookupSeams : Singleton<LookupSeams> {
  static constexpr int kLastPage = -1;

  // Another player's full record, handed to `on_record` when it has come; never, until the
  // player lookup answers.
  Seam<Token(int64_t role_id, std::function<void(const RoleVo&)> on_record)> brow_role_info{
      "brow_role_info"};
  // Opens another player's profile on the page given (1 for the attributes, -1 for the one shown
  // last); nothing until the player lookup answers.
  Seam<void(int64_t role_id, int page)> open_with_uid{"open_with_uid"};
  // Asks for a ranking of guilds (0 by level, 1 by territory); the answer goes to the guild's
  // controller.
  Seam<void(int rank_type)> send_guild_rank_list_req{"send_guild_rank_list_req"};
};

}  // namespace corvanth
