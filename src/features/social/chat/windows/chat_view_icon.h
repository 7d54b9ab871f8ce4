#pragma once

#include <functional>

#include "framework/resources/res_path.h"
#include "ui/layout/xui.h"

namespace corvanth {

// The name of a picture of the chat folder that holds a button's word.
struct ChatWordPicture {
  std::string_view name;
};

// A picture of the chat folder with a word under it, as a button. The word is a picture of its own
// or, where no picture was drawn for it, a caption.
class ChatViewIcon : public LayoutPanel {
 public:
  ChatViewIcon(std::string_view icon, std::string_view caption, std::function<void()> on_click)
      : LayoutPanel("chat_ui_cfg", "layout_chat_icon") {
    Image("img_icon").SetPicture(ResPath::GetChat(icon));
    Text("lbl_word").Set(caption);
    SetOnClick(std::move(on_click));
  }
  ChatViewIcon(std::string_view icon, ChatWordPicture word, std::function<void()> on_click)
      : ChatViewIcon(icon, std::string_view{}, std::move(on_click)) {
    Show("lbl_word", false);
    Show("img_word", true);
    Image("img_word").SetPicture(ResPath::GetChat(word.name));
  }

  void SetIcon(std::string_view icon) const {
    Image("img_icon").SetPicture(ResPath::GetChat(icon));
  }
  void SetRedDot(bool shown) const { Show("img_remind", shown); }
};

}  // namespace corvanth
