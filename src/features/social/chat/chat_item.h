#pragma once

#include "features/social/chat/chat_msg_info.h"
#include "ui/lists/base_render.h"

namespace corvanth {

class RoleHeadCell;

// The colour of a player's name.
Color ChatNameColor(int sex);
// Shows a line's markup in its sender's gold-text colour, if it has one.
void ShowChatText(RichText& node, const ChatMsgInfo& line, std::string_view markup);

// One line of a chat list: the sender's head and name bar, and the words in a bubble. The player's
// own lines are mirrored. It takes the height that it needs.
class ChatItemRender : public BaseRender<ChatLine> {
 private:
  void CreateChild() override;
  void OnFlush() override;

  // Returns the room that the words, or the voice control, take.
  Size ShowContent(const ChatMsgInfo& line);
  void ShowHead(const ChatMsgInfo& line);
  void ShowNameBar(const ChatMsgInfo& line);
  void ShowBubble(int number, const Rect& frame);
  // A rectangle that is measured from the head's side and from the top.
  Rect FromHead(float across, float down, Size size) const;

  int64_t msg_id_ = 0;
  bool is_own_ = false;
  RoleHeadCell* head_ = nullptr;
  Sprite* system_head_ = nullptr;
  Sprite* rank_flag_ = nullptr;
  Sprite* bubble_ = nullptr;
  Node* decorations_ = nullptr;
  RichText* name_bar_ = nullptr;
  RichText* content_ = nullptr;
  Handle<Node> voice_;
};

}  // namespace corvanth
