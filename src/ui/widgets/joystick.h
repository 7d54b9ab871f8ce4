#pragma once

#include <functional>

#include "ui/widgets/theme.h"

namespace corvanth {

// A thumb stick that springs back to the middle.
class Joystick : public Node {
 public:
  explicit Joystick(const WidgetStyle& style = Theme::Style("joystick"));

  // A unit vector while the stick is pushed, and zero while it rests.
  Vec2 Direction() const { return direction_; }
  // Runs whenever the direction changes, the return to zero included.
  void SetOnSteer(std::function<void(Vec2 direction)> on_steer) { on_steer_ = std::move(on_steer); }

  bool HitTest(Vec2 local) const override;
  bool HandleTouch(const Touch& touch) override;

 protected:
  void OnResize() override;

 private:
  float Radius() const { return ContentSize().width / 2; }

  Sprite* base_;
  Sprite* thumb_;
  Vec2 direction_;
  std::function<void(Vec2)> on_steer_;
};

}  // namespace corvanth
