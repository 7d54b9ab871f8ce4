#pragma once

#include <functional>
#include <vector>

#include "ui/widgets/button.h"

namespace corvanth {

// A group of toggles of which one is on. Positions count from 1; 0 is none.
class RadioButton : public Node {
 public:
  // The toggles may lie anywhere in the tree. A layout's "radio" node takes its own children.
  void SetToggleList(const std::vector<ToggleButton*>& toggles);
  // Replaces the children with a centred row of page dots. A single page needs none.
  void SetDotCount(int count);

  void SetSelectCallback(std::function<void(int index)> on_select);
  // As a tap does: runs the callback.
  void SelectIndex(int index);
  // Only moves the mark.
  void ShowSelected(int index);
  int GetSelectIndex() const { return selected_; }

  int Count() const { return static_cast<int>(toggles_.size()); }
  ToggleButton* GetToggle(int index) const;
  void SetRemindNum(int index, int count) const;

 private:
  std::vector<Handle<ToggleButton>> toggles_;
  std::function<void(int)> on_select_;
  int selected_ = 0;
};

}  // namespace corvanth
