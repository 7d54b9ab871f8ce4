#pragma once

#include <string>

#include "ui/lists/base_render.h"

namespace corvanth {

class ToggleButton;

// A kind of activity in a list of kinds: a wide toggle captioned with its name, which shows
// pressed while the item is selected. The list takes the taps, not the toggle.
class ActivityTypeToggleItem : public UnmarkedRender<std::string> {
 public:
  static constexpr float kHeight = 80;
  static constexpr float kFontSize = 30;

  explicit ActivityTypeToggleItem(float width) : width_(width) {}

 private:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;

  float width_;
  Handle<ToggleButton> toggle_;
};

}  // namespace corvanth
