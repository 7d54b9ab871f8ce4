#pragma once

#include "features/social/chat/chat_msg_info.h"
#include "ui/lists/base_render.h"

namespace corvanth {

class RoleHeadCell;

// The colour of a player's name.
Color ChatNameColor(int sex);
// Shows a line's markup in its sender's gold-text colour, if it has one.
void ShowChatText(RichText& node, const ChatMsgInfo& line, std::string_view markup);

struct ChatRowSize {
  float row_height = 0;
  Size bubble;
  float name_bar_width = 0;
};
// How much room a line takes, given the size of its laid-out words and the width that its name bar
// asks for.
ChatRowSize ChatRowSizeOf(const ChatMsgInfo& line, Size text, float name_bar_width);

// How a bubble skin shifts its pieces, from the shipped table; all zero for a bubble that has no
// row.
struct BubbleOffsets {
  float width = 0;  // Added to the bubble's width.
  Vec2 near;        // The head-side ornament: toward the head, and down.
  Vec2 far;         // The far ornament: away from the head, and up.
  float words = 0;  // The name bar and the words.
};
BubbleOffsets BubbleOffsetsOf(int bubble);

// One line of a chat list: the sender's head and name bar, and the words in a bubble. The player's
// own lines are mirrored. It takes the height that it needs.
class ChatItemRender : public BaseRender<ChatLine> {
 private:
  void CreateChild() override;
  void OnFlush() override;

  // Returns the size of the laid-out words; nothing for a voice message.
  Size ShowContent(const ChatMsgInfo& line);
  // What the sender's name and its marks ask for.
  float NameBarWidth(const ChatMsgInfo& line) const;
  void ShowHead(const ChatMsgInfo& line);
  void ShowNameBar(const ChatMsgInfo& line, float across);
  // `stretch` widens the bubble's picture away from the head.
  void ShowBubble(int number, const Rect& frame, float stretch);
  // A rectangle that is measured from the head's side and from the top.
  Rect FromHead(float across, float down, Size size) const;

  int64_t msg_id_ = 0;
  bool is_own_ = false;
  BubbleOffsets offsets_;
  RoleHeadCell* head_ = nullptr;
  Sprite* system_head_ = nullptr;
  Sprite* head_frame_ = nullptr;
  Sprite* rank_flag_ = nullptr;
  Sprite* bubble_ = nullptr;
  Node* decorations_ = nullptr;
  RichText* name_bar_ = nullptr;
  RichText* content_ = nullptr;
  Handle<Node> voice_;
};

}  // namespace corvanth
