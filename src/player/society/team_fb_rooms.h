#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "base/signal.h"
#include "base/singleton.h"
#include "protocol/team_room.h"

namespace corvanth {

// The rooms in which the teams of the team dungeons meet: the open rooms of each team type as
// the server last listed them, and the room requests. Every window that lists or runs rooms
// shares this one record. SocietyCtrl owns it.
class TeamFbRooms : public Singleton<TeamFbRooms> {
 public:
  static void SendTeamFbRoomOperate(int operate_type, int64_t param1 = 0, int64_t param2 = 0,
                                    int64_t param3 = 0, int64_t param4 = 0);
  static void SendTeamFbReqRoomList(int team_type);
  // `capability_limit` 0 lets anybody join; `auto_start` starts the run once all are ready.
  static void SendTeamFbCreateRoom(int team_type, int64_t capability_limit, bool auto_start);
  static void SendTeamFbJoinRoom(int team_type, int team_index);
  // 1 marks the role ready (the leader: starts the run), 0 takes the mark back.
  static void SendTeamFbStarFb(int flag);
  static void SendTeamFbExitRoom();
  static void SendTeamFbKickOut(int64_t role_id);

  void OnTeamFbRoomInfo(const SCTeamFbRoomInfo& info);
  // Empty until a list of that type has come.
  const std::vector<TeamFbRoom>& GetTeamFbRoomList(int team_type) const;
  // Hears the team type of each list that comes.
  Signal<int>& RoomListChanged() { return room_list_changed_; }

 private:
  std::map<int, std::vector<TeamFbRoom>> teamfb_room_list_;
  Signal<int> room_list_changed_;
};

}  // namespace corvanth
