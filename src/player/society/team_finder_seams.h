#pragma once

#include "base/seam.h"
#include "base/singleton.h"

namespace corvanth {

// The goals of the team finder that the team dungeons form teams for.
namespace TeamDataConst::GoalType {
inline constexpr int None = 0;
inline constexpr int GuaJi = 0;
inline constexpr int TeamExpFb = 1;
inline constexpr int TeamEquipFb = 3;
inline constexpr int HighTeamEquipFb = 4;
inline constexpr int ZhuShenTa = 5;
}  // namespace TeamDataConst::GoalType

// What a team dungeon asks the team finder to do: the goal to form a team for, the dungeon's mode
// (its layer or level), and whether matching starts at once.
struct TeamFinderGoal {
  int team_type = TeamDataConst::GoalType::None;
  int fb_mode = 0;
  bool is_match = false;
};

// What the team dungeons ask of the team finder, which forms and matches teams. One finder
// answers for every dungeon, so the questions live here, below the features; they are neutral
// until the finder plugs in. SocietyCtrl owns them.
struct TeamFinderSeams : Singleton<TeamFinderSeams> {
  // Opens the finder on a goal; false when no finder answered.
  Seam<bool(const TeamFinderGoal& goal)> open_team_finder{"open_team_finder"};
  // The team members other than the main role who stand in its scene and are online or hanging
  // up; 0 without a team, and until the finder answers.
  Seam<int()> team_members_here{"team_members_here"};
  // Whether the main role's team waits to go into a team dungeon: matching for a goal, or its
  // ready check running. No until the finder answers.
  Seam<bool()> team_fb_waiting{"team_fb_waiting"};
};

}  // namespace corvanth
