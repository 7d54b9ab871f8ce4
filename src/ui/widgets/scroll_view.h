#pragma once

#include <functional>
#include <optional>

#include "base/signal.h"
#include "engine/nodes/node.h"

namespace corvanth {

class Sprite;

enum class ScrollDir { Vertical = 1, Horizontal = 2 };

// A window onto a longer Inner() node: drag, fling, bounce, wheel and scroll bar. It takes a touch
// over from whatever lies inside once the finger has travelled along its direction.
//
// Offsets are points from the start, which is the top or the left edge.
class ScrollView : public Node {
 public:
  static constexpr bool kFillsPlaceholder = true;

  explicit ScrollView(ScrollDir direction = ScrollDir::Vertical);

  // Never shorter than the view. Its children are placed y up, as everywhere.
  Node& Inner() { return *inner_; }
  void SetInnerLength(float length);
  float InnerLength() const { return std::max(inner_length_, ViewLength()); }
  void SetDirection(ScrollDir direction);
  bool IsVertical() const { return direction_ == ScrollDir::Vertical; }
  void SetBounce(bool bounces) { bounces_ = bounces; }
  void SetShowsScrollBar(bool shows);

  float Offset() const { return offset_; }
  float MaxOffset() const { return InnerLength() - ViewLength(); }
  bool IsAtEnd() const { return offset_ >= MaxOffset() - 1; }
  // True from the start of a drag until the content comes to rest.
  bool IsMoving() const { return dragging_ || motion_.Active(); }
  void JumpTo(float offset);
  void ScrollTo(float offset);
  void JumpToTop() { JumpTo(0); }
  void JumpToBottom() { JumpTo(MaxOffset()); }
  Signal<>& Scrolled() { return scrolled_; }

  // ---- Pages, each as long as the view. They count from 1. ----

  void SetPaged(bool paged);
  int GetPageCount() const;
  int GetCurPageIndex() const { return page_; }
  void ChangeToPage(int page);
  void JumpToPage(int page);
  // Runs when the page changes, whether the player or the code turned it.
  void SetPageChangeCallBack(std::function<void(int page)> on_page);

  bool HandleTouch(const Touch& touch) override;
  bool InterceptTouch(const Touch& touch) override;
  bool HandleWheel(float notches) override;

 protected:
  float ViewLength() const { return IsVertical() ? ContentSize().height : ContentSize().width; }
  void OnResize() override;
  virtual void OnScroll() {}
  virtual void OnPageChange() {}

 private:
  // The finger's travel between two screen points, as a change of offset.
  float Travel(Vec2 from, Vec2 to) const;
  bool StartsDrag(const Touch& touch) const;
  void Drag(float travel);
  void Release();
  void Halt();
  void Animate();
  void Step(double seconds);
  void SetOffset(float offset);
  void SetPage(int page);
  float Clamped(float offset) const { return std::clamp(offset, 0.0F, MaxOffset()); }
  float PageOffset(int page) const;
  void PlaceScrollBar();

  ScrollDir direction_;
  Node* viewport_;
  Node* inner_;
  Sprite* bar_;
  float inner_length_ = 0;
  float offset_ = 0;
  float velocity_ = 0;      // Points a second.
  float frame_travel_ = 0;  // Dragged since the last frame.
  std::optional<float> target_;
  int page_ = 1;
  bool bounces_ = true;
  bool paged_ = false;
  bool shows_bar_ = true;
  bool dragging_ = false;
  Token motion_;
  Signal<> scrolled_;
  std::function<void(int)> on_page_;
};

// Pages side by side, each filled by its owner.
class PageView : public ScrollView {
 public:
  PageView();

  // Call it once the view has its size.
  Node& AddPage();
};

}  // namespace corvanth
