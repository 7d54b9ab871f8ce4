#pragma once

#include <cstdint>
#include <vector>

#include "engine/map/map_plan.h"

namespace corvanth {

// The light and dark of a ground pattern, from 0 to 1. It repeats without a seam.
class GroundTexture {
 public:
  static constexpr int kSide = 512;  // World pixels; a power of two.

  explicit GroundTexture(GroundPattern pattern);

  float At(int x, int y) const { return shades_[Index(x, y)] * (1.0F / 255); }
  // Smooth between texels.
  float Sample(Vec2 world) const;

 private:
  static int Index(int x, int y) { return (y & (kSide - 1)) * kSide + (x & (kSide - 1)); }
  void Blend(int x, int y, float shade, float opacity);
  void GrowBlades();
  void StrewPebbles(int count);

  std::vector<uint8_t> shades_;
};

}  // namespace corvanth
