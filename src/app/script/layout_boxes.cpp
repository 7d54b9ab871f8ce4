#include "app/script/layout_boxes.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/script/node_query.h"
#include "base/text.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/text/text_layout.h"
#include "ui/controls/progress_bar.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

// Words that only touch a box are not a fault: glyphs leave room above and below the ink.
constexpr float kTouch = 4;
// A picture no larger than this drawn over words is a badge on its control (a red dot, a mark),
// which is meant to sit on a corner of it.
constexpr float kBadgeSide = 32;
constexpr int kFullOpacity = 255;
// How far inside a picture's box its edge is looked at, and how often along it.
constexpr float kEdgeInside = 1.5F;
constexpr float kEdgeStep = 2;

struct Drawn {
  const Node* node;
  Rect on_screen;
};

// The shown nodes below the root in the order they are drawn: children behind their parent
// first, then the parent, then the rest, each group by rising z.
void CollectInDrawOrder(const Node& node, std::vector<const Node*>& drawn) {
  if (!node.IsVisible() || node.Opacity() == 0) return;
  std::vector<const Node*> children;
  for (const auto& child : node.Children()) children.push_back(child.get());
  std::ranges::stable_sort(children, {}, &Node::ZOrder);
  const auto front = std::ranges::find_if(children, [](const Node* c) { return c->ZOrder() >= 0; });
  for (auto it = children.begin(); it != front; ++it) CollectInDrawOrder(**it, drawn);
  drawn.push_back(&node);
  for (auto it = front; it != children.end(); ++it) CollectInDrawOrder(**it, drawn);
}

bool IsControl(const Node& node) {
  return dynamic_cast<const PushButton*>(&node) || dynamic_cast<const ProgressBar*>(&node);
}

bool IsBox(const Node& node) {
  const auto* sprite = dynamic_cast<const Sprite*>(&node);
  return IsControl(node) || (sprite && !sprite->PicturePath().empty());
}

// How a box is named in a finding: a picture without a name of its own by its picture.
std::string Describe(const Node& box) {
  const auto* sprite = dynamic_cast<const Sprite*>(&box);
  if (!box.Name().empty() || !sprite) return PathOf(box);
  return Format("%s/(%s)", PathOf(box), sprite->PicturePath());
}

// Whether the box is a picture laid at part opacity, a glow or a ring behind the words rather than
// a plate: words may cross its edge, which does not show.
bool IsGlow(const Node& box) {
  return dynamic_cast<const Sprite*>(&box) && box.Opacity() < kFullOpacity;
}

// Whether the box covers the middle of a rectangle on the screen: a picture only where its pixels
// show, such as the rim of a selection frame.
bool Covers(const Node& box, const Rect& on_screen) {
  const auto* sprite = dynamic_cast<const Sprite*>(&box);
  if (!sprite) return true;
  const Rect whole = sprite->BoundsOnScreen();
  if (whole.width <= kBadgeSide && whole.height <= kBadgeSide) return false;
  const Vec2 middle{on_screen.x + on_screen.width / 2, on_screen.y + on_screen.height / 2};
  return sprite->IsOpaqueAt(sprite->ConvertFromScreen(middle));
}

// Whether the picture shows along the stretch of its edges that runs through the words: a glow, a
// ring or a sign leaves the edges of its box bare, and words there cross nothing that is seen.
bool EdgeShowsUnder(const Node& box, const Rect& box_on_screen, const Rect& words) {
  const auto* sprite = dynamic_cast<const Sprite*>(&box);
  if (!sprite) return true;
  const Rect shared = words.Intersection(box_on_screen);
  const auto shows_between = [sprite](Vec2 from, Vec2 to) {
    const float length = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    for (float step = 0; step <= length; step += kEdgeStep) {
      const float along = length > 0 ? step / length : 0;
      const Vec2 point{from.x + (to.x - from.x) * along, from.y + (to.y - from.y) * along};
      if (sprite->IsOpaqueAt(sprite->ConvertFromScreen(point))) return true;
    }
    return false;
  };
  const auto crosses = [](float edge, float low, float high) { return low < edge && high > edge; };
  const float left = box_on_screen.x + kEdgeInside, right = box_on_screen.Right() - kEdgeInside;
  const float bottom = box_on_screen.y + kEdgeInside, top = box_on_screen.Top() - kEdgeInside;
  return (crosses(box_on_screen.x, words.x, words.Right()) &&
          shows_between({left, shared.y}, {left, shared.Top()})) ||
         (crosses(box_on_screen.Right(), words.x, words.Right()) &&
          shows_between({right, shared.y}, {right, shared.Top()})) ||
         (crosses(box_on_screen.y, words.y, words.Top()) &&
          shows_between({shared.x, bottom}, {shared.Right(), bottom})) ||
         (crosses(box_on_screen.Top(), words.y, words.Top()) &&
          shows_between({shared.x, top}, {shared.Right(), top}));
}

// Whether the label's words lost their ends to "…": they take the room that its box gives words
// cut short, and cutting them short was needed.
bool IsCutShort(const Label& label) {
  const TextLayout cut(label.ShownText(), label.Style(), label.ContentSize(),
                       Label::Overflow::kEllipsis);
  const bool shortened = std::ranges::any_of(
      cut.lines, [](const TextLayout::Line& line) { return line.text.ends_with("…"); });
  return shortened && cut.size == label.TextSize() && !label.ShownText().ends_with("…");
}

bool IsAbove(const Node& node, const Node& below) {
  for (const Node* above = below.Parent(); above; above = above->Parent()) {
    if (above == &node) return true;
  }
  return false;
}

bool Overlap(const Rect& a, const Rect& b) {
  if (!a.Intersects(b)) return false;
  const Rect both = a.Intersection(b);
  return both.width > kTouch && both.height > kTouch;
}

bool Within(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x - kTouch && inner.Right() <= outer.Right() + kTouch &&
         inner.y >= outer.y - kTouch && inner.Top() <= outer.Top() + kTouch;
}

// Whether the box is a part of a control that the words belong to: a bar's fill, a button's face.
bool IsPartOfOwnControl(const Node& box, const Label& label) {
  for (const Node* above = box.Parent(); above; above = above->Parent()) {
    if (IsControl(*above) && IsAbove(*above, label)) return true;
  }
  return false;
}

class Finder {
 public:
  explicit Finder(const Node& root) {
    std::vector<const Node*> order;
    CollectInDrawOrder(root, order);
    for (size_t turn = 0; turn < order.size(); ++turn) {
      const Node* node = order[turn];
      turns_[node] = turn;
      if (const auto* label = dynamic_cast<const Label*>(node)) {
        if (label->ShownText().find_first_not_of(' ') == std::string::npos) continue;
        const Rect words = UnclippedOnScreen(*label, label->ToScreen().Apply(label->TextBounds()));
        if (words.width > 0 && words.height > 0) words_.push_back({label, words});
      } else if (IsBox(*node) && node != &root) {
        const Rect on_screen = UnclippedOnScreen(*node, node->BoundsOnScreen());
        if (on_screen.width > 0 && on_screen.height > 0) boxes_.push_back({node, on_screen});
      }
    }
  }

  std::vector<std::string> Findings() {
    for (const Drawn& words : words_)
      Judge(static_cast<const Label&>(*words.node), words.on_screen);
    return std::move(findings_);
  }

 private:
  // The nearest picture that the words stand on: the nearest one above them, or a picture beside
  // them or beside a node between, drawn before them, that holds them whole, such as a badge
  // behind its count on a button's corner or a slot behind its rate on a wheel.
  const Node* FrameOf(const Label& label, const Rect& words) const {
    const size_t label_turn = turns_.at(&label);
    const Node* below = &label;
    for (const Node* above = label.Parent(); above && above->Parent();
         below = above, above = above->Parent()) {
      for (const auto& child : above->Children()) {
        const auto turn = turns_.find(child.get());
        if (child.get() == below || !IsBox(*child) || turn == turns_.end()) continue;
        if (turn->second > label_turn) continue;
        if (Within(words, UnclippedOnScreen(*child, child->BoundsOnScreen()))) return child.get();
      }
      if (IsBox(*above)) return above;
    }
    return nullptr;
  }

  void Judge(const Label& label, const Rect& words) {
    const std::string& text = label.ShownText();
    const std::string path = PathOf(label);
    if (IsCutShort(label)) Find(Format("\"%s\" is cut short at %s", text, path));
    const Node* frame = FrameOf(label, words);
    const size_t frame_turn = frame ? turns_.at(frame) : 0;
    for (const Drawn& box : boxes_) {
      if (IsAbove(*box.node, label) || IsPartOfOwnControl(*box.node, label)) continue;
      if (!Overlap(words, box.on_screen)) continue;
      const size_t turn = turns_.at(box.node);
      if (turn > turns_.at(&label)) {
        if (Covers(*box.node, words.Intersection(box.on_screen))) {
          Find(Format("\"%s\" at %s is hidden under %s", text, path, Describe(*box.node)));
        }
      } else if (turn > frame_turn && !IsGlow(*box.node) && !Within(words, box.on_screen) &&
                 Crosses(box, words, label)) {
        // Words on a frame drawn over the box, such as a title on its plate, do not cross it.
        Find(Format("\"%s\" at %s crosses the edge of %s", text, path, Describe(*box.node)));
      }
    }
    if (frame && !Within(words, UnclippedOnScreen(*frame, frame->BoundsOnScreen()))) {
      Find(Format("\"%s\" at %s leaves its frame %s", text, path, Describe(*frame)));
    }
  }

  // Whether words that leave the box cross an edge of it that is seen: not where the picture is
  // bare, nor where a plate of theirs drawn after the box lies under them all (a cell's own
  // background under its grade), nor on a control that they lie wholly on (a bar under its count,
  // across the end of its fill).
  bool Crosses(const Drawn& box, const Rect& words, const Label& label) const {
    if (!EdgeShowsUnder(*box.node, box.on_screen, words)) return false;
    for (const Node* above = box.node->Parent(); above; above = above->Parent()) {
      if (IsControl(*above) && Within(words, UnclippedOnScreen(*above, above->BoundsOnScreen())))
        return false;
    }
    const size_t box_turn = turns_.at(box.node), label_turn = turns_.at(&label);
    return std::ranges::none_of(boxes_, [&](const Drawn& plate) {
      const size_t turn = turns_.at(plate.node);
      return turn > box_turn && turn < label_turn && Within(words, plate.on_screen) &&
             Covers(*plate.node, words);
    });
  }

  void Find(std::string finding) { findings_.push_back(std::move(finding)); }

  std::map<const Node*, size_t> turns_;  // When each node is drawn.
  std::vector<Drawn> words_;
  std::vector<Drawn> boxes_;
  std::vector<std::string> findings_;
};

}  // namespace

Rect UnclippedOnScreen(const Node& node, Rect on_screen) {
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    if (!above->ClipsChildren()) continue;
    const Rect clip = above->BoundsOnScreen();
    if (!on_screen.Intersects(clip)) return {};
    on_screen = on_screen.Intersection(clip);
  }
  return on_screen;
}

std::vector<std::string> LayoutBoxFindings(const Node& window_root) {
  return Finder(window_root).Findings();
}

}  // namespace corvanth
