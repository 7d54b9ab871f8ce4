/*
 * Clips, triangulates and widens polygons given as corners in order, with the last joined to the
 * first. ClipPolygon sends the corners through four cuts, each working on what the one before
 * kept. Triangulate and Outset first find the winding and multiply by it, so they accept either
 * direction.
 */
#include "engine/graphics/polygon.h"

#include <algorithm>

namespace corvanth {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// 1 for a polygon that runs from the x axis towards the y axis, otherwise -1.
float Winding(std::span<const Vec2> points) {
  float area = 0;
  for (size_t i = 2; i < points.size(); ++i) {
    // Sums a fan of signed triangles, twice the area in all; parts outside a concave outline
    // cancel out.
    area += Cross(points[i - 1] - points[0], points[i] - points[0]);
  }
  return area < 0 ? -1 : 1;
}

// Keeps the part where `side * (coordinate - edge)` is not negative.
std::vector<Vertex> Cut(std::span<const Vertex> corners, float Vec2::*axis, float edge,
                        float side) {
  std::vector<Vertex> kept;
  kept.reserve(corners.size() + 1);
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vertex& from = corners[i];
    const Vertex& to = corners[(i + 1) % corners.size()];
    const float from_depth = side * (from.position.*axis - edge);
    const float to_depth = side * (to.position.*axis - edge);
    if (from_depth >= 0) kept.push_back(from);
    // Strictly opposite signs only: a corner on the edge has depth 0 and was kept above, so it is
    // not added twice. Depths 3 and -1 give t = 0.75.
    if (from_depth * to_depth < 0) {
      const double t = from_depth / (from_depth - to_depth);
      kept.push_back({Lerp(from.position, to.position, t), Lerp(from.color, to.color, t),
                      Lerp(from.uv, to.uv, t)});
      // Sets the edge exactly, since interpolation may round to a hair beside it.
      kept.back().position.*axis = edge;
    }
  }
  return kept;
}

bool IsEar(const std::array<Vec2, 3>& corner, std::span<const Vec2> points, float winding) {
  const auto& [a, b, c] = corner;
  // Negative means the corner bends inwards. A straight one passes and yields a flat triangle.
  if (winding * Cross(b - a, c - b) < 0) return false;
  for (const Vec2 p : points) {
    // Compared by value, so repeats of the ear's own corners do not block it.
    if (p == a || p == b || p == c) continue;
    if (winding * Cross(b - a, p - a) >= 0 && winding * Cross(c - b, p - b) >= 0 &&
        winding * Cross(a - c, p - c) >= 0) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::vector<Vertex> ClipPolygon(std::span<const Vertex> corners, const Rect& clip) {
  std::vector<Vertex> kept = Cut(corners, &Vec2::x, clip.x, 1);
  kept = Cut(kept, &Vec2::x, clip.Right(), -1);
  kept = Cut(kept, &Vec2::y, clip.y, 1);
  return Cut(kept, &Vec2::y, clip.Top(), -1);
}

std::vector<std::array<Vec2, 3>> Triangulate(std::span<const Vec2> points) {
  const float winding = Winding(points);
  std::vector<Vec2> left(points.begin(), points.end());
  std::vector<std::array<Vec2, 3>> triangles;
  for (size_t i = 0; left.size() >= 3 && i < left.size();) {
    const size_t count = left.size();
    const std::array corner{left[(i + count - 1) % count], left[i], left[(i + 1) % count]};
    if (IsEar(corner, left, winding)) {
      triangles.push_back(corner);
      left.erase(left.begin() + i);
      // The removal gives the neighbours new angles, so corners refused earlier are tried again. A
      // full round without an ear ends the loop.
      i = 0;
    } else {
      ++i;
    }
  }
  return triangles;
}

std::vector<Vec2> Outset(std::span<const Vec2> points, float distance) {
  constexpr float kSharpest = 0.1F;  // Keeps the spike of a thin corner short.
  const float winding = Winding(points);
  const auto outward = [winding](Vec2 edge) {
    // A quarter turn to the right: on a counter-clockwise square the bottom edge (1, 0) gives (0,
    // -1), which points out.
    return Vec2(edge.y, -edge.x).Normalized() * winding;
  };
  std::vector<Vec2> moved;
  const size_t count = points.size();
  for (size_t i = 0; i < count; ++i) {
    const Vec2 before = outward(points[i] - points[(i + count - 1) % count]);
    const Vec2 after = outward(points[(i + 1) % count] - points[i]);
    const Vec2 middle = (before + after) / 2;
    // Dividing by the squared length moves both edges by the full distance. At a square's corner,
    // middle is (0.5, -0.5) with squared length 0.5, so distance 2 moves the point by (2, -2).
    moved.push_back(points[i] + middle * (distance / std::max(middle.LengthSquared(), kSharpest)));
  }
  return moved;
}

}  // namespace corvanth
