#include "ui/screen_covers.h"

#include <algorithm>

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
    if (!cover || !cover->IsShown()) continue;
    AnyDrawnPart(*cover, ParentToScreen(*cover), [this](const Rect& part) {
      covered_.push_back(part);
      return false;
    });
  }
  return covered_;
}

bool ScreenCovers::Covers(const Rect& screen) const {
  return std::ranges::any_of(CoveredRects(),
                             [&screen](const Rect& covered) { return covered.Intersects(screen); });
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
