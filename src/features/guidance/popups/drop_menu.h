#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nodes/sprite.h"
#include "ui/lists/list_view.h"

namespace corvanth {

struct DropMenuEntry {
  std::string label;
  bool has_red_dot = false;
  // Without one, a tap on the button does nothing.
  std::function<void()> on_click = {};
};

// How one menu looks: the row it repeats, the common picture behind the rows and the room that the
// picture leaves round them.
struct DropMenuLook {
  std::string_view layout_table;
  std::string_view row_layout;
  Size row;
  std::string_view background;
  Size margin;
  // Beyond this height the list scrolls; without one it grows with its rows.
  std::optional<float> tallest = {};
};

// A column of buttons that hangs below an icon of the HUD, and scrolls when there are many.
class DropMenu : public Node {
 public:
  explicit DropMenu(const DropMenuLook& look);

  void SetEntries(std::vector<DropMenuEntry> entries);
  // Without an icon it stays where it is.
  void HangBelow(const Node* icon);
  // Counted from 1. Null while it is out of view.
  Node* ButtonAt(int index) const;

 private:
  DropMenuLook look_;
  Sprite& background_;
  ListView<DropMenuEntry>& list_;
};

}  // namespace corvanth
