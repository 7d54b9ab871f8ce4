/*
 * Holds small helpers for facing, random numbers, rounding and hit tests. They keep no state of
 * their own; Rand draws from SharedRandom.
 */
#include "framework/util/game_math.h"

#include <algorithm>
#include <cmath>

#include "base/maths.h"
#include "base/random.h"

namespace corvanth::GameMath {

int GetDirectionNumber(Vec2 delta) {
  constexpr double kVerticalHalfAngle = ToRadians(30);
  // The tangent is about 0.577, so (5, 10) faces up and (6, 10) faces right. A zero move passes
  // because of <=, and then faces down.
  if (std::abs(delta.x) <= std::abs(delta.y) * std::tan(kVerticalHalfAngle)) {
    return delta.y > 0 ? DirUp : DirDown;
  }
  return delta.x > 0 ? DirRight : DirLeft;
}

int Rand(int low, int high) { return SharedRandom::Instance().Int(low, high); }

double Rand(double low, double high) {
  return SharedRandom::Instance().Real(std::min(low, high), std::max(low, high));
}

double GetPreciseDecimal(double value, int places) {
  const double scale = std::pow(10, places);
  return std::round(value * scale) / scale;
}

bool IsInPolygon(std::span<const Vec2> corners, Vec2 point) {
  // A ray from a point inside crosses the outline an odd number of times.
  bool inside = false;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 from = corners[i];
    const Vec2 to = corners[(i + 1) % corners.size()];
    // Counting just one end of an edge as above keeps a ray through a shared corner from being
    // counted twice. It also skips level edges, which would divide by zero below.
    if ((from.y > point.y) == (to.y > point.y)) continue;
    const Vec2 crossing = Lerp(from, to, (point.y - from.y) / (to.y - from.y));
    if (point.x < crossing.x) inside = !inside;
  }
  return inside;
}

}  // namespace corvanth::GameMath
