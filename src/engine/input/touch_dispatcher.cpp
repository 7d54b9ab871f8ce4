/*
 * Delivers one touch at a time and remembers the nodes that claimed it. Begin asks the nodes under
 * the point, topmost first, until a claimant swallows the touch; Continue brings later phases to
 * the claimants alone. Their ancestors may intercept once per touch, which cancels the claimants
 * below the interceptor. Handlers may end the touch or destroy nodes, so nodes are held by handle
 * and the state is tested again after calls to them.
 */
#include "engine/input/touch_dispatcher.h"

#include <algorithm>
#include <utility>

#include "base/maths.h"

namespace corvanth {
namespace {

// In drawing order, except that a parent never covers its children, even those drawn behind it.
void CollectHits(Node& node, Vec2 in_parent, std::vector<Handle<Node>>& hits) {
  if (!node.IsVisible()) return;
  const Vec2 local = node.ToParent().Inverse().Apply(in_parent);
  if (node.ClipsChildren() && !node.HitTest(local)) return;
  // A node goes in before its children, so the reversal in NodesAt puts the children first.
  if (node.IsTouchEnabled() && node.HitTest(local)) hits.emplace_back(node);
  for (const auto& child : node.Children()) CollectHits(*child, local, hits);
}

Touch InPhase(Touch touch, TouchPhase phase) {
  touch.phase = phase;
  return touch;
}

}  // namespace

std::vector<Handle<Node>> TouchDispatcher::NodesAt(Vec2 point) const {
  std::vector<Handle<Node>> hits;
  CollectHits(root_, point, hits);
  std::reverse(hits.begin(), hits.end());
  return hits;
}

Node* TouchDispatcher::NodeAt(Vec2 point) const {
  for (const Handle<Node>& node : NodesAt(point)) {
    if (node->SwallowsTouches()) return node.Get();
  }
  return nullptr;
}

void TouchDispatcher::Begin(Vec2 point) {
  // The claimants of an unfinished touch hear that it was cancelled before a new one begins.
  Cancel();
  const Touch touch{TouchPhase::kBegan, point, point, point};
  touch_ = touch;
  intercepted_ = false;
  for (const Handle<Node>& node : NodesAt(point)) {
    if (!node) continue;
    // Read in advance, because the handler may destroy the node; if it survives, its answer
    // afterwards counts instead.
    const bool swallows = node->SwallowsTouches();
    const bool claims = node->HandleTouch(touch);
    // The handler cancelled the touch, so there is nothing left to claim.
    if (!touch_) return;
    if (claims) claimants_.push_back(node);
    if (claims && (node ? node->SwallowsTouches() : swallows)) break;
  }
  OfferToAncestors(touch);
}

void TouchDispatcher::Move(Vec2 point) {
  if (touch_ && point != touch_->location) Continue(TouchPhase::kMoved, point);
}

void TouchDispatcher::End(Vec2 point) {
  if (touch_) Continue(TouchPhase::kEnded, point);
}

void TouchDispatcher::Cancel() {
  if (touch_) Continue(TouchPhase::kCancelled, touch_->location);
}

void TouchDispatcher::Continue(TouchPhase phase, Vec2 point) {
  const Touch touch{phase, point, touch_->location, touch_->start};
  const bool over = phase != TouchPhase::kMoved;
  // Emptied before the handlers run, so a Cancel from inside one finds nothing more to do.
  touch_ = over ? std::nullopt : std::optional(touch);
  // Hidden nodes leave first, so they get a cancellation instead of this phase and their ancestors
  // are not asked on their behalf.
  CancelHidden(touch);
  OfferToAncestors(touch);
  // Both branches yield a separate vector, so a handler that changes claimants_ does not disturb
  // the loop.
  for (const Handle<Node>& node : over ? std::exchange(claimants_, {}) : claimants_) {
    if (node) node->HandleTouch(touch);
    if (!over && !touch_) break;  // The callback ended the touch.
  }
}

void TouchDispatcher::Update() {
  // Passes a copy, since a handler may clear touch_ while the touch is still being sent round.
  if (touch_) CancelHidden(Touch(*touch_));
}

void TouchDispatcher::CancelHidden(const Touch& touch) {
  // Handlers are called only after the erasing is done, as they may change claimants_ themselves.
  std::vector<Handle<Node>> hidden;
  std::erase_if(claimants_, [&](const Handle<Node>& node) {
    if (node && node->IsShown()) return false;
    hidden.push_back(node);
    return true;
  });
  for (const Handle<Node>& node : hidden) {
    if (node) node->HandleTouch(InPhase(touch, TouchPhase::kCancelled));
  }
}

void TouchDispatcher::OfferToAncestors(const Touch& touch) {
  if (intercepted_) return;
  std::vector<Node*> ancestors;
  for (const Handle<Node>& claimant : claimants_) {
    // Goes outward from each claimant in turn, so the nearest ancestors of the topmost claimant
    // are asked first, and a shared ancestor only once.
    for (Node* node = claimant ? claimant->Parent() : nullptr; node; node = node->Parent()) {
      if (!Contains(ancestors, node)) ancestors.push_back(node);
    }
  }
  // All the handles are made before the first callback, so an ancestor destroyed by an earlier one
  // is skipped.
  for (const Handle<Node>& node : std::vector<Handle<Node>>(ancestors.begin(), ancestors.end())) {
    if (node && node->InterceptTouch(touch) && node) return HandOver(*node, touch);
  }
}

void TouchDispatcher::HandOver(Node& interceptor, const Touch& touch) {
  const auto is_below = [&interceptor](const Node* node) {
    while (node && node != &interceptor) node = node->Parent();
    return node != nullptr;
  };
  intercepted_ = true;
  std::vector<Handle<Node>> losers;
  for (const Handle<Node>& node : std::exchange(claimants_, {})) {
    // An interceptor that was already a claimant is left out here and added back below, so it is
    // listed once. Claimants outside its subtree keep the touch.
    if (node.Get() == &interceptor) continue;
    (is_below(node.Get()) ? losers : claimants_).push_back(node);
  }
  const Handle<Node> winner = claimants_.emplace_back(interceptor);
  for (const Handle<Node>& node : losers) {
    if (node) node->HandleTouch(InPhase(touch, TouchPhase::kCancelled));
  }
  // A later phase reaches it with the other claimants.
  if (winner && touch.phase == TouchPhase::kBegan) winner->HandleTouch(touch);
}

void TouchDispatcher::Wheel(Vec2 point, float notches) {
  for (const Handle<Node>& hit : NodesAt(point)) {
    // The notches go from the hit node outward through its parents until one uses them. If none
    // does, the next hit is tried, unless this one swallows touches.
    for (Handle<Node> node = hit; node; node = node ? node->Parent() : nullptr) {
      if (node->HandleWheel(notches)) return;
    }
    if (hit && hit->SwallowsTouches()) return;
  }
}

}  // namespace corvanth
