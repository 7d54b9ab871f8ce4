/*
 * Sends the room requests and keeps the last room list of each team type. The requests all go out
 * as one message, whose operate_type decides what the four parameters mean. Nothing changes
 * locally when a request is sent; the record follows only when a list arrives.
 */
#include "player/society/team_fb_rooms.h"

#include "framework/game_net.h"

namespace corvanth {
namespace {

// Lives as long as the program, because GetTeamFbRoomList returns a reference to it.
const std::vector<TeamFbRoom> kNoRooms;

}  // namespace

void TeamFbRooms::SendTeamFbRoomOperate(int operate_type, int64_t param1, int64_t param2,
                                        int64_t param3, int64_t param4) {
  GameNet::Send(CSTeamFbRoomOperate{.operate_type = operate_type,
                                    .param1 = param1,
                                    .param2 = param2,
                                    .param3 = param3,
                                    .param4 = param4});
}

void TeamFbRooms::SendTeamFbReqRoomList(int team_type) {
  SendTeamFbRoomOperate(REQ_ROOM_LIST, team_type);
}

void TeamFbRooms::SendTeamFbCreateRoom(int team_type, int64_t capability_limit, bool auto_start) {
  // Type 3 with limit 5000 and auto start goes out as 3, 5000, 1, and the fourth parameter stays
  // 0.
  SendTeamFbRoomOperate(CREATE_ROOM, team_type, capability_limit, auto_start ? 1 : 0);
}

void TeamFbRooms::SendTeamFbJoinRoom(int team_type, int team_index) {
  SendTeamFbRoomOperate(JOIN_ROOM, team_type, team_index);
}

void TeamFbRooms::SendTeamFbStarFb(int flag) { SendTeamFbRoomOperate(START_ROOM, flag); }

void TeamFbRooms::SendTeamFbExitRoom() { SendTeamFbRoomOperate(EXIT_ROOM); }

void TeamFbRooms::SendTeamFbKickOut(int64_t role_id) { SendTeamFbRoomOperate(KICK_OUT, role_id); }

void TeamFbRooms::OnTeamFbRoomInfo(const SCTeamFbRoomInfo& info) {
  // Replaces the whole list of this type and leaves the others alone. It is stored before the
  // signal, so listeners can read it at once.
  teamfb_room_list_[info.team_type] = info.room_list;
  room_list_changed_.Emit(info.team_type);
}

const std::vector<TeamFbRoom>& TeamFbRooms::GetTeamFbRoomList(int team_type) const {
  // Uses find because operator[] would insert an empty list and cannot be called on a const map.
  const auto found = teamfb_room_list_.find(team_type);
  return found == teamfb_room_list_.end() ? kNoRooms : found->second;
}

}  // namespace corvanth
