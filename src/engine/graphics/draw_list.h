#pragma once

#include <memory>
#include <span>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "engine/graphics/image.h"

namespace corvanth {

enum class Blend { kNormal, kAdd };

struct Vertex {
  Vec2 position;  // Pixels from the target's top-left corner.
  Color color;    // Premultiplied. Light has an alpha of 0, so one blend mode serves for all.
  Vec2 uv;        // 0 to 1 from the image's top-left corner.
};

// What a frame shows, back to front, for any backend. It borrows its images.
struct DrawList {
  // A convex polygon.
  struct Shape {
    const Image* image = nullptr;
    int first_vertex = 0;
    int vertex_count = 0;
  };

  std::vector<Vertex> vertices;
  std::vector<Shape> shapes;
  std::vector<std::shared_ptr<const Image>> outdated;  // Repainted since a shape borrowed them.
  Image white{Bitmap(1, 1, kWhite)};                   // What plain colours are drawn with.

  void Add(const Image& image, std::span<const Vertex> corners) {
    shapes.push_back({&image, static_cast<int>(vertices.size()), static_cast<int>(corners.size())});
    vertices.insert(vertices.end(), corners.begin(), corners.end());
  }

  std::span<const Vertex> Corners(const Shape& shape) const {
    return std::span(vertices).subspan(shape.first_vertex, shape.vertex_count);
  }

  void Clear() {
    vertices.clear();
    shapes.clear();
    outdated.clear();
  }
};

}  // namespace corvanth
