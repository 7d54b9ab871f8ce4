#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/windows/xui_base_view.h"

namespace corvanth {

struct MenuEntry {
  std::string label;
  std::function<void()> on_pick = {};
  bool enabled = true;
  bool red_dot = false;
};

// A column of choices, beside a point of the screen or in its middle:
//   UntilClose() += PopupMenu::Ask({{Lang("Team", "Kick"), [id] { ... }}, ...});
class PopupMenu : public XuiBaseView {
 public:
  static Token Ask(std::vector<MenuEntry> entries, std::optional<Vec2> position = {});

  PopupMenu(std::vector<MenuEntry> entries, std::optional<Vec2> position);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void AddEntry(ScrollView& list, int row);

  std::vector<MenuEntry> entries_;
};

}  // namespace corvanth
