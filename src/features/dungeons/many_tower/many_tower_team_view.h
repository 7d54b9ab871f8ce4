#pragma once

#include <array>

#include "base/handle.h"
#include "features/social/chat/chat_msg_info.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class ManyTowerData;
class NumberBar;
class RoleHeadCell;

// One line of the team's chat in the room window.
class ChatSpecialItem : public BaseRender<ChatLine> {
 private:
  void OnFlush() override;
};

// The role's own room: three member places with their careers, entries left and combat power,
// the leader's kick buttons, invitations, entering, leaving, and the team's chat.
class ManyTowerTeamView : public XuiBaseView {
 public:
  static constexpr std::string_view kChatKey = "refresh_chat";
  static constexpr std::string_view kTeamInfoKey = "refresh_teaminfo";

  explicit ManyTowerTeamView(ManyTowerData& data);

  void OnClickCareer(int place);
  void OnClickKick(int member);
  void OnClickInvite();
  void OnClickSend();
  void OnClickQuit();
  void OnClickReturn();
  void OnClickLeave();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void FlushMembers();
  void FlushCareers();
  void FlushChat();
  void FollowMembers();
  void InviteFriend();
  void InviteChannel(CHANNEL_TYPE channel, std::string_view key, std::string_view tip);
  void ClearRoomChat();

  ManyTowerData& data_;
  Handle<ListView<ChatSpecialItem>> chat_list_;
  std::array<Handle<NumberBar>, 3> capability_;
  std::array<Handle<RoleHeadCell>, 3> heads_;
};

}  // namespace corvanth
