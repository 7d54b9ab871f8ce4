#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/geometry.h"

namespace corvanth {

enum class OpenMode { OpenOnly = 1, OpenDefault = OpenOnly, OpenToggle = 2 };

enum class CloseMode {
  CloseVisible = 1,  // Closing only hides.
  CloseDefault = CloseVisible,
  CloseDestroy = 2,  // The nodes are released some time after closing.
};

// The tab index that stands for the part common to every tab.
inline constexpr int kEveryTab = 0;

// A window with a node of this name is closable: by that node, the back key and CloseAllView.
inline constexpr std::string_view kCloseButtonName = "btn_close_window";

// The content of a large window: the most that fits the screen beside a strip of tabs.
inline constexpr Size kLargePanel{1000, 620};

// One record of a layout table, and the tabs on which it shows.
struct LayoutEntry {
  std::string table;
  std::variant<int, std::string> record = 1;  // Its number from 1, or its root's name.
  std::vector<int> tabs = {kEveryTab};
  bool visible = true;  // False starts it hidden, until the next change of tab.

  bool BelongsTo(int tab) const;
};

// How a window is built and behaves. Most need only a title and a layout:
//   XuiBaseView({.title = Lang("Lantern", "Title"), .config_tab = {{"lantern_ui_cfg", 1}}})
struct ViewSettings {
  // Of the root node, for scripts and tests. Empty means the class's name.
  std::string name = {};
  // The GuideModuleName that unlock rules, routes and plugged-in pages know the window by.
  std::string view_name = {};
  // Puts the common frame around the layout, with this title and a close button.
  std::optional<std::string> title = {};
  std::vector<LayoutEntry> config_tab = {};
  // The least size of the root, which otherwise is the box around all of `config_tab`.
  Size size = {};
  std::vector<std::string> texture_path_list = {};
  int def_index = 0;

  // Dims what lies behind and keeps touches from it. Unless given, framed windows are modal.
  std::optional<bool> is_modal = {};
  // The shared sound of a window opening and closing. Unless given, framed windows play it.
  std::optional<bool> open_close_sound = {};
  int background_opacity = 150;
  bool is_any_click_close = false;
  bool can_penetrate = false;
  // False keeps the window's btn_close_window to itself: the back key and closing all windows
  // then pass it by, and the window binds the button as it likes.
  bool reports_close_btn = true;
  // A fixed z-order; 0 puts the window opened last on top.
  int zodaer = 0;
  // The point of the screen, as a fraction, that the same point of the window is held to.
  Vec2 align = {0.5, 0.5};
  Vec2 offset = {};

  OpenMode open_mode = OpenMode::OpenOnly;
  CloseMode close_mode = CloseMode::CloseDestroy;
  bool is_async_load = true;
  // Showing a tab asks for its full redraw, so OnFlush alone keeps a window right. The plain rule
  // would draw only the requests that wait; a window whose model changed while it was closed
  // would then show its old state until the next change. False keeps the plain rule.
  bool flush_on_show = true;
  // Opens hidden while a filter of TempHideAllView matches it.
  bool is_checkvisible_onopen = false;

  bool Modal() const { return is_modal.value_or(title.has_value()); }
  bool OpenCloseSound() const { return open_close_sound.value_or(title.has_value()); }
};

}  // namespace corvanth
