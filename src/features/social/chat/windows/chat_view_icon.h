#pragma once

#include <functional>

#include "framework/resources/res_path.h"
#include "ui/layout/xui.h"

namespace corvanth {

// A picture of the chat folder with a word under it, as a button.
class ChatViewIcon : public LayoutPanel {
 public:
  ChatViewIcon(std::string_view icon, std::string_view word, std::function<void()> on_click)
      : LayoutPanel("chat_ui_cfg", "layout_chat_icon") {
    Image("img_icon").SetPicture(ResPath::GetChat(icon));
    Text("lbl_word").Set(word);
    SetOnClick(std::move(on_click));
  }

  void SetIcon(std::string_view icon) const {
    Image("img_icon").SetPicture(ResPath::GetChat(icon));
  }
  void SetRedDot(bool shown) const { Show("img_remind", shown); }
};

}  // namespace corvanth
