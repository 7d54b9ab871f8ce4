#pragma once

#include <functional>
#include <span>
#include <vector>

#include "base/geometry.h"

namespace corvanth {

// A rectangle of the world seen as pixels, top row first.
struct WorldWindow {
  Rect area;
  int width = 0;
  int height = 0;

  // World pixels per pixel.
  Vec2 Step() const { return {area.width / width, area.height / height}; }
  // The centre of a pixel, which may lie outside the window.
  Vec2 ToWorld(int x, int y) const {
    return {area.x + (x + 0.5F) * Step().x, area.Top() - (y + 0.5F) * Step().y};
  }
  Rect ToPixels(const Rect& world) const {
    return {(world.x - area.x) / Step().x, (area.Top() - world.Top()) / Step().y,
            world.width / Step().x, world.height / Step().y};
  }
};

// A slowly changing function, worked out on a lattice and blended in between. The lattice is fixed
// in the world, so that neighbouring windows agree where they meet.
class CoarseField {
 public:
  // Covers the window and `margin` world pixels above and below it.
  CoarseField(const WorldWindow& window, float margin, float spacing,
              const std::function<float(Vec2)>& function);

  // The values along a row of the window's pixels, until the next call.
  std::span<const float> Row(int y);

 private:
  WorldWindow window_;
  float spacing_;
  int left_;
  int bottom_;
  int columns_;
  int rows_;
  std::vector<float> lattice_;
  std::vector<float> blended_;
  std::vector<float> row_;
};

}  // namespace corvanth
