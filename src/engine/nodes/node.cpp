/*
 * Keeps the tree of nodes, places them and answers their touches. A new child or z-order at most
 * marks the parent's list as unsorted, and Children sorts it when next asked. A node leaves either
 * alive, through Detach, or for good: it is then retired, which ends its handles, bindings and
 * actions at once, and passed to NodeCleaner, so that a callback of its own may still be running.
 * Touches go through HandleTouch to a block of callbacks that is made when the first of them is
 * set.
 */
#include "engine/nodes/node.h"

#include <algorithm>
#include <tuple>

#include "base/maths.h"
#include "base/timers.h"
#include "engine/actions/action.h"
#include "engine/graphics/canvas.h"
#include "engine/nodes/node_cleaner.h"

namespace corvanth {
namespace {

constexpr double kHoldSeconds = 0.5;
constexpr float kHoldSlack = 20;  // How far a held finger may drift, in screen points.

int live_nodes = 0;
uint64_t arrivals = 0;

// A crowd's figures change their z-order as they walk, a few in each frame, so their render group
// is nearly in order: an insertion sort puts it right in one pass. It gives up, leaving the items
// in some order, once it has moved as many as there are.
template <typename Less>
bool SortNearlySorted(std::vector<std::unique_ptr<Node>>& items, const Less& less) {
  size_t moves_left = items.size();
  for (size_t i = 1; i < items.size(); ++i) {
    if (!less(items[i], items[i - 1])) continue;
    std::unique_ptr<Node> moving = std::move(items[i]);
    size_t place = i;
    for (; place > 0 && moves_left > 0 && less(moving, items[place - 1]); --place, --moves_left) {
      items[place] = std::move(items[place - 1]);
    }
    // Put back even when the moves have run out, since the full sort that follows reads through
    // every pointer and must not meet an empty one.
    items[place] = std::move(moving);
    if (moves_left == 0) return false;
  }
  return true;
}

// Runs a copy, so that a callback may replace itself.
template <typename Callback, typename... Args>
void Call(Callback callback, const Args&... args) {
  if (callback) callback(args...);
}

}  // namespace

struct Node::TouchCallbacks {
  std::function<void()> on_click;
  std::function<void()> on_hold;
  std::function<void(const Touch&)> on_touch;
  Token hold_timer;
  bool was_held = false;

  // Drift counts from where the touch began, not along its path: 15 points out and back keeps the
  // timer, 21 away stops it for the rest of that touch. was_held outlives the timer, as
  // HandleTouch reads it when the touch ends.
  void TrackHold(const Touch& touch) {
    if (touch.phase == TouchPhase::kBegan) {
      was_held = false;
      if (on_hold) hold_timer = GlobalTimerQuest::AddDelayTimer([this] { Hold(); }, kHoldSeconds);
    } else if (touch.phase != TouchPhase::kMoved ||
               Distance(touch.start, touch.location) > kHoldSlack) {
      hold_timer.Reset();
    }
  }

  void Hold() {
    was_held = true;
    Call(on_hold);
  }
};

Node::Node() { ++live_nodes; }

Node::~Node() {
  ExpireHandles();
  --live_nodes;
}

int Node::LiveCount() { return live_nodes; }

Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  child->arrival_ = ++arrivals;
  // An equal z-order needs no sort, because the newest arrival belongs last anyway: 3 after 3 is
  // in order, 3 after 5 is not.
  if (!children_.empty() && children_.back()->z_order_ > child->z_order_) children_unsorted_ = true;
  return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
  if (!parent_) return nullptr;
  auto& siblings = std::exchange(parent_, nullptr)->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  // Moved out before the erase, which would otherwise destroy the node. A node with a parent is in
  // that parent's list, so the search cannot fail.
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  return self;
}

void Node::RemoveFromParent() {
  std::unique_ptr<Node> self = Detach();
  if (!self) return;
  Retire();
  NodeCleaner::AddNode(std::move(self));
}

void Node::RemoveAllChildren() {
  // The list is taken out first, so whatever retiring a child sets off finds this node already
  // empty and cannot disturb the loop.
  for (std::unique_ptr<Node>& child : std::exchange(children_, {})) {
    child->parent_ = nullptr;
    child->Retire();
    NodeCleaner::AddNode(std::move(child));
  }
}

void Node::Retire() {
  ExpireHandles();
  scope_.Clear();
  actions_.clear();
  // The callbacks' memory outlives the removal for a while, and a running timer would still call
  // on_hold.
  if (touch_callbacks_) touch_callbacks_->hold_timer.Reset();
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->Retire();
}

std::span<const std::unique_ptr<Node>> Node::Children() const {
  if (std::exchange(children_unsorted_, false)) {
    const auto before = [](const std::unique_ptr<Node>& a, const std::unique_ptr<Node>& b) {
      // Arrival numbers differ, so no two children tie, and the unstable full sort gives the same
      // order as the insertion sort.
      return a->z_order_ != b->z_order_ ? a->z_order_ < b->z_order_ : a->arrival_ < b->arrival_;
    };
    if (!SortNearlySorted(children_, before)) std::ranges::sort(children_, before);
  }
  return children_;
}

Node* Node::ChildByTag(int tag) const {
  const auto* child = FindIf(children_, [tag](const auto& each) { return each->tag_ == tag; });
  return child ? child->get() : nullptr;
}

Node* Node::FindByName(std::string_view name) const {
  // Nearest first: a queue of those whose children are still to be looked at.
  std::vector<const Node*> waiting{this};
  for (size_t next = 0; next < waiting.size(); ++next) {
    for (const auto& child : waiting[next]->children_) {
      if (child->name_ == name) return child.get();
      if (!child->children_.empty()) waiting.push_back(child.get());
    }
  }
  return nullptr;
}

void Node::SetZOrder(int z_order) {
  if (std::exchange(z_order_, z_order) != z_order && parent_) parent_->children_unsorted_ = true;
}

void Node::SetContentSize(Size size) {
  if (std::exchange(size_, size) != size) OnResize();
}

void Node::SetFrame(const Rect& frame) {
  SetContentSize(frame.GetSize());
  // Scale and rotation are not counted. A frame at (10, 20) of 100 by 40 with a centred anchor
  // gives the position (60, 40).
  position_ = {frame.x + anchor_.x * frame.width, frame.y + anchor_.y * frame.height};
}

Transform Node::ToParent() const {
  Transform result{.a = scale_.x, .d = scale_.y};
  if (rotation_ != 0) {
    const Vec2 axis = Vec2::FromAngle(-ToRadians(rotation_));
    result = {axis.x * scale_.x, axis.y * scale_.x, -axis.y * scale_.y, axis.x * scale_.y};
  }
  // Where the anchor lands before any shift; subtracting it puts the anchor on position_. For 100
  // by 40, centred, at scale 2 and position (300, 200), the pivot is (100, 40) and the shift (200,
  // 160).
  const Vec2 pivot = result.Apply(Vec2{anchor_.x * size_.width, anchor_.y * size_.height});
  result.tx = position_.x - pivot.x;
  result.ty = position_.y - pivot.y;
  return result;
}

Transform Node::ToScreen() const { return parent_ ? parent_->ToScreen() * ToParent() : ToParent(); }

void Node::DrawWithChildren(Canvas& canvas) const { canvas.DrawContents(*this); }

bool Node::IsShown() const { return visible_ && (!parent_ || parent_->IsShown()); }

// Clamped before narrowing, as 256 would wrap to 0 and hide the node.
void Node::SetOpacity(int opacity) { tint_.a = static_cast<uint8_t>(std::clamp(opacity, 0, 255)); }

void Node::RunAction(const Action& action, int tag) {
  // Finished actions are dropped only here, so HasAction and HasActions must test each token as
  // well.
  std::erase_if(actions_, [](const TaggedAction& each) { return !each.token.Active(); });
  actions_.push_back({tag, ActionManager::Instance().Run(action, *this)});
}

void Node::StopActionByTag(int tag) {
  std::erase_if(actions_, [tag](const TaggedAction& each) { return each.tag == tag; });
}

void Node::StopAllActions() { actions_.clear(); }

bool Node::HasAction(int tag) const {
  return std::ranges::any_of(
      actions_, [tag](const TaggedAction& each) { return each.tag == tag && each.token.Active(); });
}

bool Node::HasActions() const {
  return std::ranges::any_of(actions_, &Token::Active, &TaggedAction::token);
}

Node::TouchCallbacks& Node::EnableTouchCallbacks() {
  touch_enabled_ = true;
  if (!touch_callbacks_) touch_callbacks_ = std::make_shared<TouchCallbacks>();
  return *touch_callbacks_;
}

void Node::SetOnClick(std::function<void()> on_click) {
  EnableTouchCallbacks().on_click = std::move(on_click);
}

void Node::SetOnHold(std::function<void()> on_hold) {
  EnableTouchCallbacks().on_hold = std::move(on_hold);
}

void Node::SetOnTouch(std::function<void(const Touch&)> on_touch) {
  EnableTouchCallbacks().on_touch = std::move(on_touch);
}

bool Node::ReadsTouchPoints() const {
  return touch_callbacks_ && touch_callbacks_->on_touch && !touch_callbacks_->on_click;
}

void Node::Click() {
  if (touch_callbacks_) Call(touch_callbacks_->on_click);
}

bool Node::HandleTouch(const Touch& touch) {
  if (!touch_callbacks_) return true;
  // on_touch may remove this node, which empties the handle, and then no click follows. Otherwise
  // a click needs the touch to end on the node without having been held.
  const Handle<Node> self = this;
  touch_callbacks_->TrackHold(touch);
  Call(touch_callbacks_->on_touch, touch);
  if (self && touch.phase == TouchPhase::kEnded && !touch_callbacks_->was_held &&
      HitTest(ConvertFromScreen(touch.location))) {
    Click();
  }
  return true;
}

}  // namespace corvanth
