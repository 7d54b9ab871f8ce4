#pragma once

#include <string_view>

#include "base/geometry.h"

namespace corvanth {

// The flight of a slain monster's body away from its killer.
class DeathThrow {
 public:
  enum class Style { kNone, kSlide, kBounce, kSpin };

  struct Pose {
    Vec2 position;
    float height = 0;
    float scale = 1;
    float rotation = 0;
    int opacity = 255;
  };

  // One of the styles that a skill lists by number, such as "2#3", at random.
  static Style Pick(std::string_view kill_act);

  DeathThrow(Style style, Vec2 body, Vec2 killer, float scale);

  Pose Advance(double elapsed);

 private:
  Style style_;
  Vec2 start_;
  Vec2 dir_;
  float scale_;
  double time_ = 0;
};

}  // namespace corvanth
