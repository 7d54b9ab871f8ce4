/*
 * Calls the function once for each lattice point when the field is made; Row then only blends,
 * first between two lattice rows and then along the pixels, in buffers it uses again.
 */
#include "engine/map/painting/world_window.h"

#include "base/maths.h"
#include "engine/map/noise.h"

namespace corvanth {

// The lattice is at least two window pixels wide: a spacing of 8 becomes 20 at 10 world pixels per
// pixel. The two extra columns and rows give the last pixels a neighbour to blend with.
CoarseField::CoarseField(const WorldWindow& window, float margin, float spacing,
                         const std::function<float(Vec2)>& function)
    : window_(window),
      spacing_(std::max(spacing, window.Step().x * 2)),
      left_(FloorToInt(window.area.x / spacing_)),
      bottom_(FloorToInt((window.area.y - margin) / spacing_)),
      columns_(CeilToInt(window.area.Right() / spacing_) - left_ + 2),
      rows_(CeilToInt((window.area.Top() + margin) / spacing_) - bottom_ + 2),
      blended_(columns_),
      row_(window.width) {
  lattice_.reserve(static_cast<size_t>(columns_) * rows_);
  for (int y = 0; y < rows_; ++y) {
    for (int x = 0; x < columns_; ++x) {
      lattice_.push_back(function(Vec2(left_ + x, bottom_ + y) * spacing_));
    }
  }
}

std::span<const float> CoarseField::Row(int y) {
  const Vec2 start = window_.ToWorld(0, y) / spacing_ - Vec2(left_, bottom_);
  const int below = std::clamp(FloorToInt(start.y), 0, rows_ - 2);
  const float* low = &lattice_[static_cast<size_t>(below) * columns_];
  for (int x = 0; x < columns_; ++x) {
    blended_[x] = MixReal(low[x], low[x + columns_], start.y - below);
  }
  const float step = window_.Step().x / spacing_;
  for (int x = 0; x < window_.width; ++x) {
    const float at = start.x + x * step;
    // The lattice starts at or left of the window, so this is never negative and the cast rounds
    // down.
    const int column = static_cast<int>(at);
    row_[x] = MixReal(blended_[column], blended_[column + 1], at - column);
  }
  return row_;
}

}  // namespace corvanth
