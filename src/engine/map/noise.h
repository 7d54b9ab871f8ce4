#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

// Repeatable randomness by position, so that any part of a map can be worked out on its own.

namespace corvanth {

constexpr uint32_t HashPoint(int x, int y, uint32_t seed) {
  uint32_t hash = static_cast<uint32_t>(x) * 0x9e3779b1U + static_cast<uint32_t>(y) * 0x85ebca77U +
                  seed * 0xc2b2ae3dU;
  hash = (hash ^ (hash >> 15)) * 0x2c1b3c6dU;
  hash = (hash ^ (hash >> 12)) * 0x297a2d39U;
  return hash ^ (hash >> 15);
}

// From 0 up to 1.
constexpr float HashUnit(int x, int y, uint32_t seed) {
  return static_cast<float>(HashPoint(x, y, seed) >> 8) / (1 << 24);
}

constexpr float MixReal(float from, float to, float t) { return from + (to - from) * t; }

// 0 at `from`, 1 at `to`, and gentle at both. `to` may be the smaller.
constexpr float SmoothStep(float from, float to, float value) {
  const float t = std::clamp((value - from) / (to - from), 0.0F, 1.0F);
  return t * t * (3 - 2 * t);
}

// Smooth hills between -1 and 1, about one unit wide. It repeats after `period` units, which must
// be a power of two.
inline float SmoothNoise(float x, float y, uint32_t seed, int period = 1 << 16) {
  const float left = std::floor(x);
  const float bottom = std::floor(y);
  const auto corner = [&](int dx, int dy) {
    return HashUnit((static_cast<int>(left) + dx) & (period - 1),
                    (static_cast<int>(bottom) + dy) & (period - 1), seed);
  };
  const float across = SmoothStep(0, 1, x - left);
  const float low = MixReal(corner(0, 0), corner(1, 0), across);
  const float high = MixReal(corner(0, 1), corner(1, 1), across);
  return MixReal(low, high, SmoothStep(0, 1, y - bottom)) * 2 - 1;
}

}  // namespace corvanth
