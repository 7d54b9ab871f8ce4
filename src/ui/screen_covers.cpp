#include "ui/screen_covers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/status.h"

namespace corvanth {
namespace {

// Offers `visit` the bounds on the screen of what a node and its shown descendants draw, those of
// the shown leaves of some size, the pictures and words, for a box that holds others draws only
// what they draw; until it answers true. `to_parent_screen` places the node's parent on the screen,
// so that each node's placement is composed once on the way down, as `Node::ToScreen` composes it.
template <typename Visit>
bool AnyDrawnPart(const Node& node, const Transform& to_parent_screen, const Visit& visit);

// The same for a node that `to_screen` places on the screen.
template <typename Visit>
bool AnyPlacedPart(const Node& node, const Transform& to_screen, const Visit& visit) {
  const auto children = node.Children();
  if (children.empty()) {
    return !node.ContentSize().Empty() && visit(to_screen.Apply(node.LocalBounds()));
  }
  return std::ranges::any_of(children, [&](const std::unique_ptr<Node>& child) {
    return AnyDrawnPart(*child, to_screen, visit);
  });
}

template <typename Visit>
bool AnyDrawnPart(const Node& node, const Transform& to_parent_screen, const Visit& visit) {
  if (!node.IsVisible() || node.Opacity() == 0) return false;
  return AnyPlacedPart(node, to_parent_screen * node.ToParent(), visit);
}

Transform ParentToScreen(const Node& node) {
  return node.Parent() ? node.Parent()->ToScreen() : Transform{};
}

// A rectangle's extent on each axis, low end first whatever the sign of its size.
struct Extent {
  float left;
  float right;
  float bottom;
  float top;
};

Extent ExtentOf(const Rect& rect) {
  return {std::min(rect.x, rect.Right()), std::max(rect.x, rect.Right()),
          std::min(rect.y, rect.Top()), std::max(rect.y, rect.Top())};
}

bool IsFinite(const Extent& extent) {
  return std::isfinite(extent.left) && std::isfinite(extent.right) &&
         std::isfinite(extent.bottom) && std::isfinite(extent.top);
}

bool HasNan(const Extent& extent) {
  return std::isnan(extent.left) || std::isnan(extent.right) || std::isnan(extent.bottom) ||
         std::isnan(extent.top);
}

}  // namespace

// Two rectangles that intersect overlap in their extents on both axes, and a cell holds every
// rectangle whose extents touch it, so any that intersects a question shares a cell with it.
void RectIndex::Build(std::span<const Rect> rects) {
  rects_ = rects;
  members_.clear();
  is_gridded_ = false;
  if (rects.empty()) return;
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  left_ = bottom_ = kInfinity;
  right_ = top_ = -kInfinity;
  for (const Rect& rect : rects) {
    const Extent extent = ExtentOf(rect);
    if (!IsFinite(extent)) return;
    left_ = std::min(left_, extent.left);
    right_ = std::max(right_, extent.right);
    bottom_ = std::min(bottom_, extent.bottom);
    top_ = std::max(top_, extent.top);
  }
  const auto scale = [](float low, float high) {
    return high > low ? kCells / (static_cast<double>(high) - low) : 0.0;
  };
  column_scale_ = scale(left_, right_);
  row_scale_ = scale(bottom_, top_);
  // Counted first, then placed, so that each cell's members lie together.
  std::array<int, kCells * kCells> counts{};
  const auto for_each_cell = [this](const Rect& rect, const auto& visit) {
    const Extent extent = ExtentOf(rect);
    const Cells columns = Span(extent.left, extent.right, left_, column_scale_);
    const Cells rows = Span(extent.bottom, extent.top, bottom_, row_scale_);
    for (int row = rows.first; row <= rows.last; ++row) {
      for (int column = columns.first; column <= columns.last; ++column)
        visit(row * kCells + column);
    }
  };
  for (const Rect& rect : rects) for_each_cell(rect, [&counts](int cell) { ++counts[cell]; });
  starts_[0] = 0;
  for (int cell = 0; cell < kCells * kCells; ++cell)
    starts_[cell + 1] = starts_[cell] + counts[cell];
  members_.resize(starts_.back());
  std::array<int, kCells * kCells> next{};
  std::copy(starts_.begin(), starts_.end() - 1, next.begin());
  for (size_t index = 0; index < rects.size(); ++index) {
    for_each_cell(rects[index],
                  [&](int cell) { members_[next[cell]++] = static_cast<int>(index); });
  }
  is_gridded_ = true;
}

bool RectIndex::AnyIntersects(const Rect& screen) const {
  const auto intersects = [&screen](const Rect& rect) { return rect.Intersects(screen); };
  if (!is_gridded_) return std::ranges::any_of(rects_, intersects);
  const Extent extent = ExtentOf(screen);
  // A side that is not a number intersects nothing.
  if (HasNan(extent)) return false;
  if (extent.right < left_ || extent.left > right_ || extent.top < bottom_ ||
      extent.bottom > top_) {
    return false;
  }
  const Cells columns = Span(extent.left, extent.right, left_, column_scale_);
  const Cells rows = Span(extent.bottom, extent.top, bottom_, row_scale_);
  for (int row = rows.first; row <= rows.last; ++row) {
    for (int column = columns.first; column <= columns.last; ++column) {
      const int cell = row * kCells + column;
      for (int member = starts_[cell]; member < starts_[cell + 1]; ++member) {
        if (intersects(rects_[members_[member]])) return true;
      }
    }
  }
  return false;
}

RectIndex::Cells RectIndex::Span(double low, double high, double origin, double scale) {
  if (scale == 0) return {0, 0};
  const auto cell = [&](double at) {
    return static_cast<int>(std::clamp(std::floor((at - origin) * scale), 0.0, kCells - 1.0));
  };
  return {cell(low), cell(high)};
}

void ScreenCovers::Add(Node& node) {
  std::erase_if(covers_, [](const Handle<Node>& cover) { return !cover; });
  covers_.emplace_back(node);
  covered_frame_ = -1;
}

const std::vector<Rect>& ScreenCovers::CoveredRects() const {
  if (covered_frame_ == Status::FrameNumber()) return covered_;
  covered_frame_ = Status::FrameNumber();
  covered_.clear();
  for (const Handle<Node>& cover : covers_) {
    if (!cover || !cover->IsShown()) continue;
    AnyDrawnPart(*cover, ParentToScreen(*cover), [this](const Rect& part) {
      covered_.push_back(part);
      return false;
    });
  }
  index_.Build(covered_);
  return covered_;
}

bool ScreenCovers::Covers(const Rect& screen) const {
  CoveredRects();
  return index_.AnyIntersects(screen);
}

bool ScreenCovers::CoversAnyOf(const Node& board) const {
  // Called for each board in each frame: most lie in the open, clear of every cover.
  if (covers_.empty() || CoveredRects().empty()) return false;
  return AnyDrawnPart(board, ParentToScreen(board),
                      [this](const Rect& part) { return Covers(part); });
}

bool ScreenCovers::CoversAnyOf(const Node& board, const Transform& board_to_screen) const {
  if (covers_.empty() || CoveredRects().empty()) return false;
  return AnyPlacedPart(board, board_to_screen, [this](const Rect& part) { return Covers(part); });
}

}  // namespace corvanth
