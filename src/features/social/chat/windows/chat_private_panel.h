#pragma once

#include "features/social/chat/chat_list.h"
#include "features/social/chat/private_chats.h"

namespace corvanth {

class ChatMsgInput;
class RoleHeadCell;

// One row of the partner list. Its data is the partner's role id.
class ChatPrivateObjItem : public BaseRender<int64_t> {
 private:
  void CreateChild() override;
  void OnFlush() override;

  Handle<RoleHeadCell> head_;
};

// The chat window's private tab: the partners, and the conversation with the chosen one.
class ChatPrivatePanel : public LayoutPanel {
 public:
  explicit ChatPrivatePanel(ChatMsgInput& input);

  // An index that no partner has shows the first.
  void SelectPartner(int index);
  // Redraws the tab, and marks the shown conversation as read.
  void UpdatePrivateView();

 private:
  void ShowPartner(ChatPartner& partner);
  void OnClickAddChat();
  void OnClickFriend();
  void OnClickCloseCurrent();

  Handle<ChatMsgInput> input_;
  Handle<ChatListStack> talks_;
  Handle<ListView<ChatPrivateObjItem>> role_list_view_;
  int curr_index_ = 0;
};

}  // namespace corvanth
