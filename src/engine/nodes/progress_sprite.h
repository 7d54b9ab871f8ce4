#pragma once

#include <string_view>

#include "engine/nodes/sprite.h"

namespace corvanth {

// Shows a share of its picture: a cool-down's sweep, or a bar that is cut rather than squeezed.
class ProgressSprite : public Sprite {
 public:
  enum class Kind {
    kRadial,      // Clockwise from twelve o'clock.
    kHorizontal,  // From the left.
    kVertical,    // From the bottom.
  };

  explicit ProgressSprite(std::string_view path = {}, Kind kind = Kind::kRadial)
      : Sprite(path), kind_(kind) {}

  // 0 to 100.
  void SetPercent(double percent);
  double Percent() const { return percent_; }
  // Anticlockwise, from the right, or from the top.
  void SetReverse(bool reverse) { reverse_ = reverse; }

  void Draw(Canvas& canvas) const override;

 private:
  void DrawSweep(Canvas& canvas) const;
  void DrawBar(Canvas& canvas) const;

  Kind kind_;
  double percent_ = 100;
  bool reverse_ = false;
};

}  // namespace corvanth
