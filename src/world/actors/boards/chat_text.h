#pragma once

#include <string_view>

#include "world/actors/boards/scene_board.h"

namespace corvanth {

// The speech bubble over a character.
class ChatText : public SceneBoard {
 public:
  ChatText() { SetName("chat_text"); }

  // Rich text: a player's words must come escaped.
  void SetText(std::string_view markup);
  void SetHeight(float y) { SetPosition({0, y}); }
};

}  // namespace corvanth
