#pragma once

#include <optional>
#include <vector>

#include "engine/nodes/node.h"

namespace corvanth {

// Carries one finger's touch to the nodes of a tree, by the rules in node.h.
class TouchDispatcher {
 public:
  explicit TouchDispatcher(Node& root) : root_(root) {}

  void Begin(Vec2 point);
  void Move(Vec2 point);
  void End(Vec2 point);
  void Cancel();
  void Wheel(Vec2 point, float notches);
  // Cancels the touch for nodes that were hidden while they held it.
  void Update();

  Node* NodeAt(Vec2 point) const;
  bool IsTouching() const { return touch_.has_value(); }

 private:
  // The shown, touch-enabled nodes under a point, topmost first.
  std::vector<Handle<Node>> NodesAt(Vec2 point) const;
  void Continue(TouchPhase phase, Vec2 point);
  void CancelHidden(const Touch& touch);
  // Lets the claimants' ancestors see the touch, and take it over.
  void OfferToAncestors(const Touch& touch);
  void HandOver(Node& interceptor, const Touch& touch);

  Node& root_;
  std::optional<Touch> touch_;
  std::vector<Handle<Node>> claimants_;
  bool intercepted_ = false;
};

}  // namespace corvanth
