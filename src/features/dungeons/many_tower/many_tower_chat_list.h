#pragma once

#include <cstdint>

#include "features/social/chat/chat_api.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"

namespace corvanth {

class Label;
class RichText;

// One line of the plainer room chat: the sender's name over the words.
class ChatSimpleMsgItem : public BaseRender<ChatLine> {
 public:
  static constexpr float DEF_H = 50;  // Before the first line is drawn.
  static constexpr float NAME_W = 300;
  static constexpr float NAME_H = 28;
  static constexpr float kNameFontSize = 22;
  static constexpr float kContentWidth = 400;

 private:
  void CreateChild() override;
  void OnFlush() override;

  int64_t msg_id_ = 0;
  Label* name_ = nullptr;
  RichText* content_ = nullptr;
};

// A plainer form of the room's chat list, a name line over each message, that the room window
// may take in place of its own rows.
class TowerChatListView : public ListView<ChatSimpleMsgItem> {
 public:
  TowerChatListView();
};

}  // namespace corvanth
