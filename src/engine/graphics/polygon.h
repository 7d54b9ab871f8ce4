#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/graphics/draw_list.h"

namespace corvanth {

// The part of a convex polygon that lies in a rectangle, its colours and uv cut to match.
std::vector<Vertex> ClipPolygon(std::span<const Vertex> corners, const Rect& clip);

// Cuts a polygon that does not cross itself into triangles.
std::vector<std::array<Vec2, 3>> Triangulate(std::span<const Vec2> points);

// The polygon with every edge moved outward by `distance`, or inward by a negative one.
std::vector<Vec2> Outset(std::span<const Vec2> points, float distance);

}  // namespace corvanth
