/*
 * Finds nodes on the stage by path, tells whether and where a finger reaches them, and puts nodes
 * into words. A search splits the path into steps and walks the shown tree from the game scene,
 * using up a step wherever a node matches. TapPointOf asks the input system what lies at a point
 * and leaves the verdict to TouchReaches.
 */
#include "app/script/node_query.h"

#include <algorithm>
#include <span>

#include "base/format.h"
#include "base/text.h"
#include "engine/input/input.h"
#include "engine/stage/stage.h"

namespace corvanth {
namespace {

std::vector<std::string> SplitPath(std::string_view path) {
  // It begins with one empty step, so even an empty path yields a step and Collect may call
  // front() on it.
  std::vector<std::string> steps(1);
  bool in_quotes = false;
  for (const char c : path) {
    // The quotes stay in the step, since Matches knows words by them. A slash between them does
    // not split: BagView/"1/2" gives the steps BagView and "1/2".
    if (c == '"') in_quotes = !in_quotes;
    if (c == '/' && !in_quotes) {
      steps.emplace_back();
    } else {
      steps.back() += c;
    }
  }
  return steps;
}

bool Matches(const Node& node, std::string_view step) {
  if (step.size() >= 2 && step.starts_with('"')) {
    return node.ShownText().find(step.substr(1, step.size() - 2)) != std::string::npos;
  }
  return step == "*" || step == node.Name();
}

// `steps` is a copy of the span, so a step used up here is gone for the nodes below but not for
// siblings. The last step is never used up: matches inside a match are found too.
void Collect(Node& node, std::span<const std::string> steps, std::vector<Node*>& found) {
  if (!node.IsVisible()) return;
  if (Matches(node, steps.front())) {
    if (steps.size() == 1) {
      found.push_back(&node);
    } else {
      steps = steps.subspan(1);
    }
  }
  for (const auto& child : node.Children()) Collect(*child, steps, found);
}

bool IsClippedAway(const Node& node, Vec2 point) {
  // It starts at the parent, because a node that clips its children does not thereby clip itself.
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    if (above->ClipsChildren() && !above->BoundsOnScreen().Contains(point)) return true;
  }
  return false;
}

void Describe(const Node& node, int depth, std::string& lines) {
  if (!node.IsVisible()) return;
  const std::string text = ReplaceAll(node.ShownText(), "\n", "\\n");
  // Words of a nameless node whose parent shows words are taken as a repeat and get no line of
  // their own.
  const bool is_repeat = node.Parent() && !node.Parent()->ShownText().empty();
  if (!node.Name().empty() || (!text.empty() && !is_repeat)) {
    const Rect box = node.BoundsOnScreen();
    // `depth` grows only when a line is written, so nodes left out do not indent what lies below
    // them.
    lines += Format("%s%s [%d %d %d %d]%s\n", std::string(2 * depth++, ' '),
                    node.Name().empty() ? "-" : node.Name(), box.x, box.y, box.width, box.height,
                    text.empty() ? "" : " \"" + text + "\"");
  }
  for (const auto& child : node.Children()) Describe(*child, depth, lines);
}

}  // namespace

bool IsWithin(const Node* node, const Node& ancestor) {
  while (node && node != &ancestor) node = node->Parent();
  return node != nullptr;
}

// A node that takes no touches itself, such as a caption, is reached through the one it lies on.
bool TouchReaches(const Node* hit, const Node& node, Vec2 point) {
  if (!hit || IsClippedAway(node, point)) return false;
  // With a caption on a button, the hit is the button and the caption lies within it, so the
  // caption is reached. If the node took touches itself, a hit on its parent would mean that the
  // touch missed it.
  return IsWithin(hit, node) || (!node.IsTouchEnabled() && IsWithin(&node, *hit));
}

std::vector<Node*> FindShownNodes(std::string_view path) {
  std::vector<Node*> found;
  Collect(Stage::Instance().GetGameScene(), SplitPath(path), found);
  // The walk meets parents before children and siblings in their order, so the reverse puts what
  // is met last, the topmost, first.
  std::ranges::reverse(found);
  return found;
}

Node* FindShownNode(std::string_view path) {
  const std::vector<Node*> found = FindShownNodes(path);
  return found.empty() ? nullptr : found.front();
}

std::string ShownTextOf(const Node& node) {
  std::string text = node.ShownText();
  if (!text.empty()) return text;  // A button's caption and a rich text's runs only repeat it.
  for (const auto& child : node.Children()) {
    const std::string below = child->IsVisible() ? ShownTextOf(*child) : "";
    if (!below.empty()) text += (text.empty() ? "" : " ") + below;
  }
  return text;
}

// For a box at (100, 50) of 200 by 40, the points tried are (200, 70), (140, 70), (260, 70), (200,
// 58) and (200, 82).
std::optional<Vec2> TapPointOf(const Node& node) {
  // The middle first; something may lie over it and leave the rest of the node free.
  constexpr Vec2 kTries[] = {{0.5, 0.5}, {0.2, 0.5}, {0.8, 0.5}, {0.5, 0.2}, {0.5, 0.8}};
  const Rect screen = Stage::Instance().GetGameScene().LocalBounds();
  const Rect box = node.BoundsOnScreen();
  for (const Vec2 share : kTries) {
    const Vec2 point = box.Corner() + Vec2{box.width * share.x, box.height * share.y};
    if (screen.Contains(point) && TouchReaches(Input::Instance().NodeAt(point), node, point)) {
      return point;
    }
  }
  return std::nullopt;
}

std::string DescribeTree(const Node& root) {
  std::string lines;
  Describe(root, 0, lines);
  return lines;
}

// Nameless nodes add neither a name nor a slash: BagView, a nameless node and btn_sort give
// BagView/btn_sort. Siblings of one name share a path, so it need not name a single node.
std::string PathOf(const Node& node) {
  const std::string above = node.Parent() ? PathOf(*node.Parent()) : "";
  return above + (above.empty() || node.Name().empty() ? "" : "/") + node.Name();
}

}  // namespace corvanth
