#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// The team finder: matching, the team's goal and level range, and the roles nearby. The team
// itself is the society messages'.

// `operate_type` 0 starts matching the main role (or its team) for the goal, 1 stops it.
struct CSAutoHaveTeam {
  static constexpr MessageType kType = MessageBlock::kTeam + 30;
  int operate_type = 0;
  int team_type = 0;
  int teamfb_mode = 0;
  FIELDS(operate_type, team_type, teamfb_mode)
};

// Only the leader's is heard: the goal and level range of the team.
struct CSChangeTeamLimit {
  static constexpr MessageType kType = MessageBlock::kTeam + 31;
  int team_type = 0;
  int teamfb_mode = 0;
  int min_level = 1;
  int max_level = 1000;
  FIELDS(team_type, teamfb_mode, min_level, max_level)
};

// A member's answer to a team dungeon's entry.
struct CSApplyForEnterTeamFbReq {
  static constexpr MessageType kType = MessageBlock::kTeam + 32;
  int team_index = 0;
  int fb_type = 0;
  int is_accept = 0;
  int layer = 0;
  FIELDS(team_index, fb_type, is_accept, layer)
};

struct CSGetNearRoleList {
  static constexpr MessageType kType = MessageBlock::kTeam + 33;
  FIELDS()
};

// Whether the server matches for the main role: 1 while it does.
struct SCTeamMatchInfo {
  static constexpr MessageType kType = MessageBlock::kTeam + 34;
  int is_matching = 0;
  FIELDS(is_matching)
};

struct SCEnterTeamFbNotice {
  static constexpr MessageType kType = MessageBlock::kTeam + 35;
  int team_index = 0;
  int fb_type = 0;
  int layer = 0;
  FIELDS(team_index, fb_type, layer)
};

struct NearRole {
  int64_t user_id = 0;
  std::string gamename;
  int level = 0;
  int prof = 0;
  int team_index = 0;  // 0 or less: the role has no team.
  int is_online = 1;
  FIELDS(user_id, gamename, level, prof, team_index, is_online)
};

struct SCNearRoleListRet {
  static constexpr MessageType kType = MessageBlock::kTeam + 36;
  std::vector<NearRole> role_list;
  FIELDS(role_list)
};

}  // namespace corvanth
