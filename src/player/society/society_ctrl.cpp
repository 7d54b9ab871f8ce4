/*
 * Takes in the server's messages about friends, the team, team rooms and the role's city, and
 * passes each to the member that keeps that record. The handlers store first and announce
 * afterwards, so listeners read the new state. Requests go out through the static senders, while
 * lookups by name pair each answer with its question by a running id.
 */
#include "player/society/society_ctrl.h"

#include "framework/language.h"
#include "ui/controls/alert.h"
#include "ui/controls/popup_menu.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"

namespace corvanth {

SocietyCtrl::SocietyCtrl() {
  RegisterProtocol<SCFriendInfoAck>([this](const SCFriendInfoAck& info) {
    data_.SetFriendList(info.friend_list);
    Fire(OtherEventType::FRIEND_LIST_CHANGE);
  });
  RegisterProtocol<SCEnemyListAck>(
      [this](const SCEnemyListAck& list) { data_.SetEnemyList(list.enemy_list); });
  RegisterProtocol<SCTeamInfo>([this](const SCTeamInfo& team) {
    // SetTeamInfo emits its own signals first, so their listeners run before TEAM_INFO_CHANGE is
    // fired.
    data_.SetTeamInfo(team);
    Fire(OtherEventType::TEAM_INFO_CHANGE);
  });
  RegisterProtocol<SCReqJoinTeamTransmit>([this](const SCReqJoinTeamTransmit& transmit) {
    // A request that arrives while the role leads no team is dropped, since only a leader can
    // answer it.
    if (data_.GetIsTeamLeader()) data_.AddTeamJoinReq(transmit.req);
  });
  RegisterMirror(data_.team_list);
  RegisterProtocol<SCFindRoleByNameRet>(
      [this](const SCFindRoleByNameRet& answer) { role_found_.Emit(answer); });
  RegisterProtocol<SCTeamFbRoomInfo>(
      [this](const SCTeamFbRoomInfo& info) { rooms_.OnTeamFbRoomInfo(info); });
  RegisterProtocol<SCRoleCity>([this](const SCRoleCity& info) { location_.OnRoleCity(info.city); });
}

bool SocietyCtrl::AnswerJoinReq(int64_t req_role_id, int result) {
  // Removing the request comes first and decides whether anything is sent, so a second tap finds
  // nothing and stays silent.
  if (!data_.RemoveTeamJoinReq(req_role_id)) return false;
  Send(CSReqJoinTeamRet{req_role_id, result});
  return true;
}

Token SocietyCtrl::GetUserInfoByName(std::string name,
                                     std::function<void(const FoundRole*)> on_answer) {
  const int request_id = ++last_request_id_;
  Send(CSFindRoleByName{request_id, std::move(name)});
  // Every waiting lookup hears every answer and picks out its own by id, so two lookups may run at
  // once. The pointer leads into the answer itself, so a callback must copy what it wants to keep.
  return role_found_.Connect([request_id, on_answer](const SCFindRoleByNameRet& answer) {
    if (answer.request_id == request_id) on_answer(answer.role ? &*answer.role : nullptr);
  });
}

Token SocietyCtrl::OpenFriendListView(const std::function<void(const FriendInfo&)>& on_pick) const {
  std::vector<MenuEntry> entries;
  for (const FriendInfo& info : data_.GetFriendList()) {
    entries.push_back({info.is_online ? info.gamename : Lang("Society", "Offline", info.gamename),
                       [on_pick, info] { on_pick(info); }});
  }
  if (!entries.empty()) return PopupMenu::Ask(std::move(entries));
  SysMsgCtrl::ErrorRemind(Lang("Society", "NoFriends"));
  return {};
}

Token SocietyCtrl::OpenAddFrinedView(int64_t role_id, const std::string& name) {
  // The name is escaped so that markup characters in it show as plain text.
  return Alert::Ask({.text = Lang("Society", "AddFriendAsk", EscapeMarkup(name)),
                     .on_ok = [role_id] { AddFriend(role_id); },
                     .title = Lang("Society", "AddFriendTitle"),
                     .ok_text = Lang("Society", "AddFriendOk")});
}

void SocietyCtrl::ITeamInvite(int64_t role_id) {
  const SocietyData& society = SocietyData::Instance();
  // A role without a team passes this test too, and its invite is sent.
  if (society.GetIsInTeam() && !society.GetIsTeamLeader()) {
    return SysMsgCtrl::ErrorRemind(Lang("Society", "DontInviety"));
  }
  SendInviteUser(role_id);
}

REGISTER_CONTROLLER(SocietyCtrl);

}  // namespace corvanth
