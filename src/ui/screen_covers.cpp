#include "ui/screen_covers.h"

#include <algorithm>

#include "base/status.h"

namespace corvanth {
namespace {

// The bounds of what a node and its shown descendants draw: those of the shown leaves of some size,
// the pictures and words, for a box that holds others draws only what they draw.
void AddDrawnBounds(const Node& node, std::vector<Rect>& bounds) {
  if (!node.IsVisible() || node.Opacity() == 0) return;
  if (node.Children().empty() && !node.ContentSize().Empty())
    bounds.push_back(node.BoundsOnScreen());
  for (const std::unique_ptr<Node>& child : node.Children()) AddDrawnBounds(*child, bounds);
}

}  // namespace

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
    if (cover && cover->IsShown()) AddDrawnBounds(*cover, covered_);
  }
  return covered_;
}

bool ScreenCovers::Covers(const Rect& screen) const {
  return std::ranges::any_of(CoveredRects(),
                             [&screen](const Rect& covered) { return covered.Intersects(screen); });
}

bool ScreenCovers::CoversAnyOf(const Node& board) const {
  if (covers_.empty()) return false;
  std::vector<Rect> drawn;
  AddDrawnBounds(board, drawn);
  return std::ranges::any_of(drawn, [this](const Rect& part) { return Covers(part); });
}

}  // namespace corvanth
