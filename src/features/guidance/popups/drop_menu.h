#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/nodes/sprite.h"
#include "ui/lists/list_view.h"

namespace corvanth {

struct DropMenuEntry {
  std::string label;
  bool has_red_dot = false;
  std::function<void()> on_click = {};
};

// A column of buttons that hangs below an icon of the HUD, and scrolls when there are many.
class DropMenu : public Node {
 public:
  DropMenu();

  void SetEntries(std::vector<DropMenuEntry> entries);
  // Without an icon it stays where it is.
  void HangBelow(const Node* icon);
  // Counted from 1. Null while it is out of view.
  Node* ButtonAt(int index) const;

 private:
  Sprite& background_;
  ListView<DropMenuEntry>& list_;
};

}  // namespace corvanth
