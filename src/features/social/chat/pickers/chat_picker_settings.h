#pragma once

#include "framework/language.h"
#include "ui/windows/view_settings.h"

namespace corvanth {

// A picker closes at a tap beside it, and leaves the edit box readable behind its shade.
inline ViewSettings ChatPickerSettings(std::string_view title_key, std::string record) {
  return {.title = Lang("Chat", title_key),
          .config_tab = {{"chat_ui_cfg", std::move(record)}},
          .background_opacity = 80,
          .is_any_click_close = true};
}

}  // namespace corvanth
