#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// The dungeons whose teams meet in rooms. A team's `team_type` is one of these, or 0.
namespace TEAM_TYPE {
inline constexpr int WUJINJITAN = 1;
inline constexpr int DUORENTAFANG = 2;
}  // namespace TEAM_TYPE

// What a room request asks; its parameters are given beside each.
enum TEAM_FB_OPERAT_TYPE : int {
  REQ_ROOM_LIST = 1,  // team type
  CREATE_ROOM = 2,    // team type, least capability (0 for none), 1 to start once all are ready
  JOIN_ROOM = 3,      // team type, team index
  START_ROOM = 4,     // 1 marks ready (the leader: starts), 0 takes the mark back
  EXIT_ROOM = 5,      // none
  KICK_OUT = 6,       // the member's role id
};

// One open room: the team that waits in it.
struct TeamFbRoom {
  int team_index = 0;
  int64_t leader_uid = 0;
  std::string leader_name;
  int leader_prof = 0;
  int64_t leader_capability = 0;
  int64_t limit_capability = 0;  // Least combat power to join; 0 for none.
  int menber_num = 0;
  FIELDS(team_index, leader_uid, leader_name, leader_prof, leader_capability, limit_capability,
         menber_num)
};

struct CSTeamFbRoomOperate {
  static constexpr MessageType kType = MessageBlock::kTeam + 20;
  int operate_type = 0;
  int64_t param1 = 0;
  int64_t param2 = 0;
  int64_t param3 = 0;
  int64_t param4 = 0;
  FIELDS(operate_type, param1, param2, param3, param4)
};

// The open rooms of one team type, in answer to a list request and after each change.
struct SCTeamFbRoomInfo {
  static constexpr MessageType kType = MessageBlock::kTeam + 21;
  int team_type = 0;
  std::vector<TeamFbRoom> room_list;
  FIELDS(team_type, room_list)
};

}  // namespace corvanth
