/*
 * Gives map shapes a signed distance, negative inside, and builds the point lists for curves and
 * ellipses. Outlines don't repeat their first point, because DistanceTo joins the last one back to
 * it.
 */
#include "engine/map/map_shape.h"

#include <limits>

#include "base/maths.h"
#include "engine/map/noise.h"

namespace corvanth {
namespace {

constexpr float kBayWidth = 130;
constexpr float kNotchWidth = 41;
constexpr float kNotchDepth = 0.3F;

// Stays within -1.3 and 1.3. The two layers use different seeds so that their hills don't line up.
float Wobble(Vec2 point) {
  return SmoothNoise(point.x / kBayWidth, point.y / kBayWidth, 1) +
         SmoothNoise(point.x / kNotchWidth, point.y / kNotchWidth, 2) * kNotchDepth;
}

}  // namespace

float MapShape::DistanceTo(Vec2 point) const {
  float nearest = std::numeric_limits<float>::max();
  bool enclosed = false;
  // A closed shape starts from its last point, which adds the closing edge. A line starts from its
  // first, which makes a first edge of no length; the 1e-6 below keeps that from dividing by zero.
  Vec2 start = (closed ? points.back() : points.front()) - point;
  for (const Vec2 corner : points) {
    const Vec2 end = corner - point;
    const Vec2 edge = end - start;
    // With start (-2, 3) and edge (8, 0) this is 16 / 64 = 0.25, so the nearest spot is (0, 3).
    const float reach = -(start.x * edge.x + start.y * edge.y) / (edge.LengthSquared() + 1e-6F);
    const float t = std::clamp(reach, 0.0F, 1.0F);
    nearest = std::min(nearest, Vec2(start.x + edge.x * t, start.y + edge.y * t).LengthSquared());
    // Counts the edges that cross a ray to the right of the point; an odd count means inside.
    // Testing only one side of zero counts a shared corner once, and edge.y can't be 0 when the
    // signs differ.
    if ((start.y > 0) != (end.y > 0) && start.x - start.y * edge.x / edge.y > 0) {
      enclosed = !enclosed;
    }
    start = end;
  }
  float distance = std::sqrt(nearest) * (closed && enclosed ? -1.0F : 1.0F) - thickness;
  if (rough > 0) distance += rough * Wobble(point);
  // Flipped last, so thickness still widens the shape and narrows the area around it.
  return outside ? -distance : distance;
}

// Must follow Wobble's widths and weights. A roughness of 32 pixels gives about 2.5.
float MapShape::Steepness() const {
  constexpr float kNoiseSlope = 3.2F;
  return 1 + rough * kNoiseSlope * (1 / kBayWidth + kNotchDepth / kNotchWidth);
}

std::vector<Vec2> SmoothCurve(const std::vector<Vec2>& points, bool closed) {
  constexpr int kSteps = 6;
  const int count = static_cast<int>(points.size());
  const auto at = [&](int i) {
    return points[closed ? FloorMod(i, count) : std::clamp(i, 0, count - 1)];
  };
  std::vector<Vec2> curve;
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    // The tangent at a point is half the step between its neighbours, as in a Catmull-Rom spline.
    // Past the ends of an open line, `at` repeats the end point.
    const Vec2 leaving = (at(i + 1) - at(i - 1)) / 2;
    const Vec2 arriving = (at(i + 2) - at(i)) / 2;
    for (int step = 0; step < kSteps; ++step) {
      const double t = static_cast<double>(step) / kSteps;
      const Vec2 bend = (leaving * (1 - t) - arriving * t) * (t * (1 - t));
      curve.push_back(Lerp(at(i), at(i + 1), t * t * (3 - 2 * t)) + bend);
    }
  }
  // Each stretch leaves out its own end, so an open line still lacks its last point: 4 points give
  // 3 * 6 + 1 = 19.
  if (!closed) curve.push_back(points.back());
  return curve;
}

std::vector<Vec2> EllipseOutline(Vec2 centre, Vec2 radii) {
  constexpr int kCorners = 48;
  std::vector<Vec2> outline;
  for (int i = 0; i < kCorners; ++i) {
    const Vec2 direction = Vec2::FromAngle(2 * kPi * i / kCorners);
    outline.emplace_back(centre.x + direction.x * radii.x, centre.y + direction.y * radii.y);
  }
  return outline;
}

}  // namespace corvanth
