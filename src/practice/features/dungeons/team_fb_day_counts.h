#pragma once

#include "practice/feature.h"

namespace corvanth::practice {

// The team dungeons' side of each role's daily dungeon records: the assist rewards of the day,
// by team type, that a team dungeon pays against.
class TeamFbDayCounts : public Feature {
 public:
  explicit TeamFbDayCounts(Server& server) : Feature(server) {}

  // Uses up one of the day's assist rewards of the team type and tells the client the new counts;
  // false, with nothing used, once the day's are gone.
  bool TakeAssistReward(Player& player, int team_type);
};

}  // namespace corvanth::practice
