#pragma once

#include <vector>

#include "base/geometry.h"

namespace corvanth {

// An area of a map, in world pixels. The zones and the picture are both worked out from its
// distance function, which is why they match.
struct MapShape {
  std::vector<Vec2> points;
  bool closed = true;    // An outline that is filled; otherwise a line.
  float thickness = 0;   // How far the area reaches beyond the line or outline.
  float rough = 0;       // How far its edge strays from the true course.
  bool outside = false;  // The area is everything but the shape.

  // The distance to the edge: negative inside.
  float DistanceTo(Vec2 point) const;
  // The most that DistanceTo changes over one pixel.
  float Steepness() const;
};

// A curve through the points.
std::vector<Vec2> SmoothCurve(const std::vector<Vec2>& points, bool closed);
std::vector<Vec2> EllipseOutline(Vec2 centre, Vec2 radii);

}  // namespace corvanth
