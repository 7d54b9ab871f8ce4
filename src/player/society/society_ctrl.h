#pragma once

#include <functional>
#include <string>

#include "framework/base_controller.h"
#include "player/society/location.h"
#include "player/society/lookup_seams.h"
#include "player/society/society_data.h"
#include "player/society/team_finder_seams.h"

namespace corvanth {

// The messages about friends, the team and the role's city, and looking a player up by name.
class SocietyCtrl : public BaseController, public Singleton<SocietyCtrl> {
 public:
  SocietyCtrl();

  static void SendFriendInfoReq() { Send(CSFriendInfoReq{}); }
  static void AddFriend(int64_t role_id) { Send(CSAddFriendReq{role_id}); }
  static void SendExitTeam() { Send(CSExitTeam{}); }

  // The callback gets null when nobody has that name.
  Token GetUserInfoByName(std::string name, std::function<void(const FoundRole*)> on_answer);
  // Lets the player choose a friend. Nothing is called back if none is chosen.
  Token OpenFriendListView(const std::function<void(const FriendInfo&)>& on_pick) const;

 private:
  SocietyData data_;
  TeamFinderSeams team_finder_;
  LookupSeams lookups_;
  Location location_;
  int last_request_id_ = 0;
  Signal<SCFindRoleByNameRet> role_found_;
};

REGISTER_CONTROLLER(SocietyCtrl);

}  // namespace corvanth
