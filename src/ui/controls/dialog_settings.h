#pragma once

#include <string>

#include "ui/windows/view_settings.h"
#include "ui/windows/zorders.h"

namespace corvanth {

// Above the ordinary windows and the item tips, which ask questions too.
inline constexpr int kDialogZOrder = COMMON_CONSTS::ZORDER_ITEM_TIPS + 50;

// A framed dialog on a record of the common layouts. It is built at once, so that it can be filled
// as soon as it is opened.
inline ViewSettings DialogSettings(std::string title, std::string record) {
  return {.title = std::move(title),
          .config_tab = {{"common_panel_cfg", std::move(record)}},
          .is_any_click_close = true,
          .zodaer = kDialogZOrder,
          .is_async_load = false};
}

}  // namespace corvanth
