#pragma once

#include <functional>
#include <string>

#include "framework/base_controller.h"
#include "player/society/location.h"
#include "player/society/lookup_seams.h"
#include "player/society/society_data.h"
#include "player/society/team_fb_rooms.h"
#include "player/society/team_finder_seams.h"

namespace corvanth {

// The messages about friends, the team and the role's city, and looking a player up by name.
class SocietyCtrl : public BaseController, public Singleton<SocietyCtrl> {
 public:
  SocietyCtrl();

  static void SendFriendInfoReq() { Send(CSFriendInfoReq{}); }
  static void AddFriend(int64_t role_id) { Send(CSAddFriendReq{role_id}); }
  static void SendExitTeam() { Send(CSExitTeam{}); }
  // A team led by the role, for the dungeon of that team type (0 for none).
  static void OnCreatTeam(int team_type) { Send(CSCreateTeam{team_type}); }
  static void SendReqJoinTeam(int team_index) { Send(CSReqJoinTeam{team_index}); }
  static void SendKickOutOfTeam(int64_t role_id) { Send(CSKickOutOfTeam{role_id}); }
  static void SendDismissTeam() { Send(CSDismissTeam{}); }
  static void SendInviteUser(int64_t role_id) { Send(CSInviteUser{role_id}); }
  // Invites that role into the player's team; a member who does not lead it may not.
  static void ITeamInvite(int64_t role_id);
  static void SendTeamListReq(int team_type, int fb_mode) {
    Send(CSTeamListReq{team_type, fb_mode});
  }
  static void SendChangeMustCheck(int must_check) { Send(CSChangeMustCheck{must_check}); }
  static void SendChangeTeamLeader(int64_t role_id) { Send(CSChangeTeamLeader{role_id}); }
  // 1 ready for the team dungeon about to start, 0 not ready.
  static void SendTeamReadyStateChange(int state) { Send(CSTeamReadyStateChange{state}); }
  // Answers a request to join (0 lets the role in, 1 refuses) and forgets it, so that a request
  // is answered once however often it is tapped; false when none of that role waits.
  bool AnswerJoinReq(int64_t req_role_id, int result);
  SocietyData& Data() { return data_; }

  // The callback gets null when nobody has that name.
  Token GetUserInfoByName(std::string name, std::function<void(const FoundRole*)> on_answer);
  // Lets the player choose a friend. Nothing is called back if none is chosen.
  Token OpenFriendListView(const std::function<void(const FriendInfo&)>& on_pick) const;
  // The add-friend window, filled in with that role: the request goes once the player agrees.
  static Token OpenAddFrinedView(int64_t role_id, const std::string& name);

 private:
  SocietyData data_;
  TeamFinderSeams team_finder_;
  TeamFbRooms rooms_;
  Location location_;
  int last_request_id_ = 0;
  Signal<SCFindRoleByNameRet> role_found_;
};

}  // namespace corvanth
