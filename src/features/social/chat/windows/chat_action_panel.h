#pragma once

#include "base/handle.h"
#include "ui/layout/layout_nodes.h"

namespace corvanth {

class ChatMsgInput;

// The chat window's "+" panel: items, the position, phrases, dice, and the guild's two actions.
class ChatActionPanel {
 public:
  ChatActionPanel(const LayoutNodes& window, ChatMsgInput& input);

  void SetShown(bool shown);

 private:
  enum class Choice { kItem = 1, kPosition, kPhrase, kDice, kRedPacket, kGuildCall };

  void OnBottomIconClick(Choice choice) const;

  Handle<Node> panel_;
  Handle<Node> cover_;
  Handle<ChatMsgInput> input_;
  Vec2 lowered_;
};

}  // namespace corvanth
