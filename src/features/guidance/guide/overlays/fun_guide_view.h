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
  // Kept open, a tap leaves the finger where it is.
  void SetIsKeepOpen(bool keep_open) { is_keep_open_ = keep_open; }
  void ClickHandler();
  void Close();
  bool IsOpen() const { return static_cast<bool>(root_); }

 private:
  void Build(Node& parent);

  std::function<void()> on_click_;
  Handle<Node> root_;
  Handle<Node> effects_;
  bool is_keep_open_ = false;
};

}  // namespace corvanth
