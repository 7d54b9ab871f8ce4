#pragma once

#include <cstdint>
#include <optional>

#include "base/seam.h"
#include "base/singleton.h"

namespace corvanth {

// Who is on the main role's side: its team, and the drops that its guild has won. The scene owns
// it.
struct PartySeams : Singleton<PartySeams> {
  // Nothing outside a team.
  Seam<std::optional<int>()> team_index{"team_index"};
  Seam<bool(int64_t role_id)> is_team_member{"is_team_member"};
  // Whether the main role's guild has won the drops of a hunted boss.
  Seam<bool(int monster_id)> owns_boss_drop{"owns_boss_drop"};
};

}  // namespace corvanth
