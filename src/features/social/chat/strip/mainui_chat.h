#pragma once

#include <deque>

#include "features/social/chat/chat_msg_info.h"
#include "ui/lists/base_render.h"

namespace corvanth {

class RoleHeadCell;

// A chat line on one line of the screen: the channel's mark, the sender, and what fits of the rest.
class Label;

class MainuiChatItem : public BaseRender<ChatLine> {
 public:
  explicit MainuiChatItem(std::function<void()> on_tap);

 private:
  void OnFlush() override;
  void OnResize() override;

  RichText* rtxt_chat_;
  Node* cover_;
  Handle<Node> record_item_;
};

// The HUD's chat strip: the three newest lines and the guild's button, and above them the head of
// whoever has whispered and the newest guild line.
class MainuiChat : public Node {
 public:
  MainuiChat();

 private:
  void OnResize() override { UpdatePos(); }

  void AddGuildButton();
  // The guild's button stands only while the role is in a guild and at home; leaving the guild
  // forgets its unread lines.
  void ShowGuildChatBtn();
  void AddChatHead();
  void UpdateWorldChatContent(const ChatLine& line);
  void UpdatePos();
  void UpdateChatWindow(const Rect& frame);
  void UpdateAlerts();
  void ShowGuildNewestChatMsg(const ChatLine& line);
  void OpenChat() const;
  void OnClickChatHead() const;

  Sprite* background_;
  Node* ornaments_;
  std::deque<MainuiChatItem*> chat_item_list_;  // Oldest first.
  Node* btn_chat_guild_ = nullptr;
  Node* guild_dot_ = nullptr;
  Label* guild_count_ = nullptr;
  RoleHeadCell* chat_head_ = nullptr;
  Sprite* guild_bubble_ = nullptr;
  MainuiChatItem* guild_line_ = nullptr;
  int frame_seq_ = 0;
};

}  // namespace corvanth
