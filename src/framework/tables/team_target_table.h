#pragma once

#include <string>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/society.h"

// The team finder's goals (teamtarget_auto), which the finder offers and the practice server forms
// matched teams by.

namespace corvanth {

// A goal the finder offers: a pair (team type, sub-mode) with its default level range and the
// dungeon a leader enters for it.
struct TeamTargetRow {
  int team_type = 0;
  int fb_mode = 0;
  std::string team_type_name;
  int role_min_level = 1;  // Also the least level at which the goal is offered.
  int role_max_level = kTeamTopLevel;
  int fb_type = 0;  // 0: the goal has no dungeon.
  int image = 0;    // The map picture is img_map_bg followed by this.
  FIELDS(team_type, fb_mode, team_type_name, role_min_level, role_max_level, fb_type, image)
};

struct TeamTargetTable {
  static constexpr TableName kTable{"teamtarget_auto"};
  std::vector<TeamTargetRow> team_target;
  FIELDS(team_target)
};

}  // namespace corvanth
