#pragma once

#include <functional>

#include "features/social/chat/chat_msg_info.h"
#include "ui/text/rich_text.h"

namespace corvanth {

// A strip that a horn's words travel through, from right to left.
class HornTicker : public Node {
 public:
  static constexpr bool kFillsPlaceholder = true;

  struct Look {
    float font_size = 0;
    Color name_color;
    Color text_color;
    float speed = 0;  // Points a second.
    float trail = 0;  // How far the words go on past the strip's left edge before the next start.
    // Where the name's colour begins and ends: over the sender's server as well, or over the
    // colon after the name as well.
    bool colours_server = false;
    bool colours_colon = false;
  };

  explicit HornTicker(const Look& look);

  // Replaces whatever is rolling. `on_passed` runs when the words have left the strip.
  void Roll(const ChatMsgInfo& horn, std::function<void()> on_passed);
  void Stop();
  bool IsRolling() const { return text_->IsVisible(); }

 private:
  Look look_;
  RichText* text_;
};

}  // namespace corvanth
