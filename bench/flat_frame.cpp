#include "flat_frame.h"

#include <algorithm>
#include <random>

#include "engine/stage/stage.h"
#include "measure.h"

namespace corvanth::bench {

void FlatFrame::Take(const DrawList& drawn) {
  vertices_ = drawn.vertices;
  shapes_.clear();
  shapes_.reserve(drawn.shapes.size());
  for (const DrawList::Shape& shape : drawn.shapes) {
    shapes_.push_back({static_cast<int>(shapes_.size()), shape});
  }
  // Held in an order of their own, as a flat store of quads would hold them, so that putting
  // them in drawing order is real work.
  constexpr unsigned kSeed = 20261230;
  std::shuffle(shapes_.begin(), shapes_.end(), std::mt19937(kSeed));
}

double FlatFrame::Build() {
  return Timed([this] {
    std::sort(shapes_.begin(), shapes_.end(),
              [](const Shape& a, const Shape& b) { return a.depth < b.depth; });
    list_.Clear();
    for (const Shape& shape : shapes_) {
      const auto corners =
          std::span(vertices_).subspan(shape.drawn.first_vertex, shape.drawn.vertex_count);
      list_.Add(*shape.drawn.image, corners);
    }
    Stage::Instance().Batch(list_);
  });
}

}  // namespace corvanth::bench
