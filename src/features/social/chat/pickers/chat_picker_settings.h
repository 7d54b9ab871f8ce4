#pragma once

#include <string>
#include <vector>

#include "framework/language.h"
#include "ui/windows/view_settings.h"

namespace corvanth {

inline const std::vector<std::string> kChatAtlas = {"res/xui/chat.png"};
inline const std::vector<std::string> kChatAndFaceAtlases = {"res/xui/chat.png",
                                                             "res/xui/face.png"};

// A picker closes at a tap beside it, and leaves the edit box readable behind its shade.
inline ViewSettings ChatPickerSettings(std::string_view title_key, std::string record,
                                       std::vector<std::string> atlases = kChatAtlas) {
  return {.title = Lang("Chat", title_key),
          .config_tab = {{"chat_ui_cfg", std::move(record)}},
          .texture_path_list = std::move(atlases),
          .background_opacity = 80,
          .is_any_click_close = true};
}

}  // namespace corvanth
