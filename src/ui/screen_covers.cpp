#include "ui/screen_covers.h"

#include <algorithm>

namespace corvanth {
namespace {

// The bounds of what a node and its shown descendants draw; a node of no size draws nothing.
void AddDrawnBounds(const Node& node, std::vector<Rect>& bounds) {
  if (!node.IsVisible() || node.Opacity() == 0) return;
  if (node.ContentSize().width > 0 && node.ContentSize().height > 0)
    bounds.push_back(node.BoundsOnScreen());
  for (const std::unique_ptr<Node>& child : node.Children()) AddDrawnBounds(*child, bounds);
}

}  // namespace

void ScreenCovers::Add(Node& node) {
  std::erase_if(covers_, [](const Handle<Node>& cover) { return !cover; });
  covers_.emplace_back(node);
}

bool ScreenCovers::Covers(const Rect& screen) const {
  return std::ranges::any_of(covers_, [&screen](const Handle<Node>& cover) {
    return cover && cover->IsShown() && cover->Opacity() > 0 &&
           cover->BoundsOnScreen().Intersects(screen);
  });
}

bool ScreenCovers::CoversAnyOf(const Node& board) const {
  if (covers_.empty()) return false;
  std::vector<Rect> drawn;
  AddDrawnBounds(board, drawn);
  return std::ranges::any_of(drawn, [this](const Rect& part) { return Covers(part); });
}

}  // namespace corvanth
