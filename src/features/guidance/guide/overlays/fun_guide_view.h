#pragma once

#include <functional>

#include "engine/nodes/node.h"

namespace corvanth {

struct GuideStep;

// The finger over a control. It hangs in the control's own window, and so moves and hides with it.
class FunGuideView {
 public:
  explicit FunGuideView(std::function<void()> on_click) : on_click_(std::move(on_click)) {}
  FunGuideView(const FunGuideView&) = delete;
  ~FunGuideView() { Close(); }

  // It takes the tap in the control's place, unless the step leaves that to the control.
  void PlaceOver(Node& target, const GuideStep& step);
  void ClickHandler();
  void Close();
  bool IsOpen() const { return static_cast<bool>(root_); }

 private:
  void Build(Node& parent);

  std::function<void()> on_click_;
  Handle<Node> root_;
  Handle<Node> effects_;
};

}  // namespace corvanth
