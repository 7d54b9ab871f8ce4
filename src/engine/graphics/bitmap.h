#pragma once

#include <vector>

#include "base/color.h"

namespace corvanth {

// Pixels in memory, with straight alpha, top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;

  Bitmap() = default;
  Bitmap(int wide, int high, Color fill = kTransparent)
      : width(wide), height(high), pixels(static_cast<size_t>(wide) * high, fill) {}

  bool Empty() const { return pixels.empty(); }
  Color& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  Color At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

}  // namespace corvanth
