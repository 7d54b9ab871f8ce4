#pragma once

#include <functional>

#include "ui/widgets/theme.h"

namespace corvanth {

// Picks a whole number of a range, 0 to 100 at first, by dragging a thumb.
class Slider : public Node {
 public:
  explicit Slider(const WidgetStyle& style = Theme::Style("slider"));

  void SetRange(int least, int most);
  // Does not run the callback.
  void SetValue(int value);
  int Value() const { return value_; }
  void SetOnChange(std::function<void(int value)> on_change) { on_change_ = std::move(on_change); }

  bool HandleTouch(const Touch& touch) override;

 protected:
  void OnResize() override;

 private:
  Rect Track() const;

  Sprite* track_;
  Sprite* fill_;
  Sprite* thumb_;
  int least_ = 0;
  int most_ = 100;
  int value_ = 0;
  std::function<void(int)> on_change_;
};

}  // namespace corvanth
