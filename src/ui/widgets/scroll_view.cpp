/*
 * Turns drags, flings, wheel notches and jumps into one offset, from which SetOffset places the
 * inner node and the bar. During a drag, Drag moves the content at once while Step measures the
 * speed frame by frame. After it, Step carries on the fling, the spring back or the glide to
 * target_, until Halt drops motion_. Pages are a layer on top that picks targets in whole view
 * lengths.
 */
#include "ui/widgets/scroll_view.h"

#include "base/maths.h"
#include "base/runner.h"
#include "ui/widgets/theme.h"

namespace corvanth {
namespace {

constexpr float kDragThreshold = 10;
constexpr float kOverdragResistance = 0.4F;
constexpr float kWheelStep = 70;
constexpr float kPageTurnShare = 0.15F;  // Of a page: dragged this far, it turns.
// Speeds, in points a second.
constexpr float kRestingSpeed = 15;
constexpr float kCatchSpeed = 150;  // A touch on a list this fast stops it and taps nothing.
constexpr float kTopSpeed = 5000;
// Rates of exponential approach, per second.
constexpr double kFriction = 3.5;
constexpr double kEdgeFriction = 35;
constexpr double kGlideRate = 16;
constexpr double kSpeedTrackingRate = 30;

constexpr float kShortestBar = 28;
constexpr int kIdleBarOpacity = 110;

float Remaining(double rate, double seconds) {
  return static_cast<float>(std::exp(-rate * seconds));
}

}  // namespace

// inner_ is a child of viewport_, so viewport_ must stay declared before it. The bar is the
// viewport's sibling and doesn't scroll with the content.
ScrollView::ScrollView(ScrollDir direction)
    : direction_(direction),
      viewport_(&Add()),
      inner_(&viewport_->Add()),
      bar_(&Add<Sprite>(Theme::Style("scroll_bar").picture.value, Size{})) {
  viewport_->SetClipsChildren(true);
  bar_->SetVisible(false);
  SetTouchEnabled(true);
}

void ScrollView::SetInnerLength(float length) {
  inner_length_ = length;
  const Size view = ContentSize();
  inner_->SetContentSize(IsVertical() ? Size{view.width, InnerLength()}
                                      : Size{InnerLength(), view.height});
  // New lengths pull a target or a resting offset into range at once. A moving offset is left to
  // the finger or to Step, so that it doesn't jump.
  if (target_) target_ = Clamped(*target_);
  SetOffset(IsMoving() ? offset_ : Clamped(offset_));
  if (paged_) SetPage(page_);
}

void ScrollView::SetDirection(ScrollDir direction) {
  direction_ = direction;
  OnResize();
}

void ScrollView::SetShowsScrollBar(bool shows) {
  shows_bar_ = shows;
  PlaceScrollBar();
}

void ScrollView::OnResize() {
  viewport_->SetContentSize(ContentSize());
  SetInnerLength(inner_length_);
}

void ScrollView::JumpTo(float offset) {
  // Without this, a running glide would pull the offset away again at its next step.
  Halt();
  SetOffset(Clamped(offset));
  if (paged_) SetPage(RoundToInt(Ratio(offset_, ViewLength())) + 1);
}

void ScrollView::ScrollTo(float offset) {
  velocity_ = 0;
  target_ = Clamped(offset);
  Animate();
}

void ScrollView::SetPaged(bool paged) {
  paged_ = paged;
  SetShowsScrollBar(!paged);
}

int ScrollView::GetPageCount() const {
  return std::max(1, RoundToInt(Ratio(InnerLength(), ViewLength())));
}

float ScrollView::PageOffset(int page) const {
  return static_cast<float>(std::clamp(page, 1, GetPageCount()) - 1) * ViewLength();
}

void ScrollView::ChangeToPage(int page) {
  // The new page is reported at once, while the content is still gliding there.
  ScrollTo(PageOffset(page));
  SetPage(page);
}

void ScrollView::JumpToPage(int page) { JumpTo(PageOffset(page)); }

void ScrollView::SetPageChangeCallBack(std::function<void(int)> on_page) {
  on_page_ = std::move(on_page);
}

void ScrollView::SetPage(int page) {
  page = std::clamp(page, 1, GetPageCount());
  if (page == page_) return;
  // Set before the hooks run, so that one which reads the page or turns it again starts from the
  // new value.
  page_ = page;
  OnPageChange();
  if (const auto on_page = on_page_) on_page(page);
}

float ScrollView::Travel(Vec2 from, Vec2 to) const {
  const Vec2 moved = ConvertFromScreen(to) - ConvertFromScreen(from);
  // The content follows the finger, so the offset grows as it moves up or left.
  return IsVertical() ? moved.y : -moved.x;
}

bool ScrollView::StartsDrag(const Touch& touch) const {
  if (touch.phase != TouchPhase::kMoved || MaxOffset() <= 0) return false;
  const Vec2 moved = touch.location - touch.start;
  const float along = std::abs(IsVertical() ? moved.y : moved.x);
  const float across = std::abs(IsVertical() ? moved.x : moved.y);
  return along >= kDragThreshold && along > across;
}

// A view whose touch is off stands still: it takes no drag over from the rows inside it either.
bool ScrollView::InterceptTouch(const Touch& touch) {
  if (!IsTouchEnabled()) return false;
  const bool caught = touch.phase == TouchPhase::kBegan && std::abs(velocity_) > kCatchSpeed;
  return caught || StartsDrag(touch);
}

bool ScrollView::HandleTouch(const Touch& touch) {
  const bool down = touch.phase == TouchPhase::kBegan || touch.phase == TouchPhase::kMoved;
  if (dragging_ && touch.phase == TouchPhase::kMoved) {
    Drag(Travel(touch.previous, touch.location));
  } else if (dragging_ && !down) {
    Release();
  } else if (StartsDrag(touch)) {
    // dragging_ is still false here, so Halt also drops the old motion, and Animate starts a fresh
    // one to measure the speed.
    Halt();
    dragging_ = true;
    Animate();
    // Counts from the touch's start, or the content would lag behind the finger by the drag
    // threshold.
    Drag(Travel(touch.start, touch.location));
  } else {
    velocity_ = 0;
    return Node::HandleTouch(touch);
  }
  return true;
}

bool ScrollView::HandleWheel(float notches) {
  if (MaxOffset() <= 0) return false;
  if (dragging_ || notches == 0) return true;
  if (paged_) {
    ChangeToPage(page_ + (notches < 0 ? 1 : -1));
  } else {
    // Builds on a pending target, so quick notches add up: two of -1 from offset 0 aim at 140,
    // however far the first glide has come.
    ScrollTo(target_.value_or(offset_) - notches * kWheelStep);
  }
  return true;
}

void ScrollView::Drag(float travel) {
  frame_travel_ += travel;
  const float wanted = offset_ + travel;
  const float inside = Clamped(wanted);
  if (wanted == inside || !bounces_) return SetOffset(inside);
  // Only the part past the edge is damped. At offset 10, a travel of -30 wants -20 and gets -8;
  // another -10 starts outside and gives -12.
  const float from = offset_ == Clamped(offset_) ? inside : offset_;
  SetOffset(from + (wanted - from) * kOverdragResistance);
}

void ScrollView::Release() {
  dragging_ = false;
  // Without pages, the speed that Step measured stays in velocity_, and the running motion turns
  // it into a fling.
  if (!paged_) return;
  const auto pages = static_cast<float>(Ratio(offset_ - PageOffset(page_), ViewLength()));
  // 0.1 of a page turns none, 0.2 turns one and 1.2 turns two.
  const int turned = CeilToInt(std::abs(pages) - kPageTurnShare);
  ChangeToPage(page_ + (pages < 0 ? -turned : turned));
}

void ScrollView::Halt() {
  velocity_ = 0;
  frame_travel_ = 0;
  target_.reset();
  // A drag keeps its motion, which Step needs to measure the speed.
  if (!dragging_) motion_.Reset();
}

void ScrollView::Animate() {
  if (motion_.Active()) return;
  motion_ = Runner::AddRunObj([self = Handle(this)](double, double seconds) {
    // Step divides by the frame's length, so frames of no length are skipped.
    if (self && seconds > 0) self->Step(seconds);
  });
}

void ScrollView::Step(double seconds) {
  if (dragging_) {
    const float speed =
        std::clamp(frame_travel_ / static_cast<float>(seconds), -kTopSpeed, kTopSpeed);
    // Blends old and new speed by elapsed time: after 1/60 s the old one still weighs e^-0.5,
    // about 0.61. A finger held still before lifting thus lets the speed die away.
    velocity_ = speed + (velocity_ - speed) * Remaining(kSpeedTrackingRate, seconds);
    frame_travel_ = 0;
    return;
  }
  if (!target_ && std::abs(velocity_) > kRestingSpeed) {
    // The stronger friction soon ends an overshoot; the code below then glides back to the edge.
    velocity_ *= Remaining(offset_ == Clamped(offset_) ? kFriction : kEdgeFriction, seconds);
    const float next = offset_ + velocity_ * static_cast<float>(seconds);
    return SetOffset(bounces_ ? next : Clamped(next));
  }
  // With no target, the goal is the nearest offset in range. If that is the present one, the
  // motion ends at once.
  const float goal = target_.value_or(Clamped(offset_));
  const float distance = (offset_ - goal) * Remaining(kGlideRate, seconds);
  const bool arrived = std::abs(distance) < 0.5F;
  // Halting before SetOffset lets the bar show as resting, and spares any new scroll that a
  // listener starts.
  if (arrived) Halt();
  SetOffset(arrived ? goal : goal + distance);
}

void ScrollView::SetOffset(float offset) {
  offset_ = offset;
  const float shown = std::round(offset);  // Whole points keep text sharp.
  // With a view of 100 and an inner length of 300, y runs from -200 at the top to 0 at the end.
  inner_->SetPosition(IsVertical() ? Vec2{0, shown - MaxOffset()} : Vec2{-shown, 0});
  PlaceScrollBar();
  OnScroll();
  scrolled_.Emit();
}

void ScrollView::PlaceScrollBar() {
  bar_->SetVisible(shows_bar_ && MaxOffset() > 0);
  if (!bar_->IsVisible()) return;
  const float view = ViewLength();
  const float thickness = Theme::Style("scroll_bar").SizeOr({}).width;
  // View 200, inner length 800, offset 300 of 600: the bar is 50 long and starts at 75.
  const float length = std::max(kShortestBar, view * view / InnerLength());
  const float start = (view - length) * Clamped(offset_) / MaxOffset();
  bar_->SetFrame(
      IsVertical() ? Rect{ContentSize().width - thickness, view - start - length, thickness, length}
                   : Rect{start, 0, length, thickness});
  bar_->SetOpacity(IsMoving() ? 255 : kIdleBarOpacity);
}

PageView::PageView() : ScrollView(ScrollDir::Horizontal) { SetPaged(true); }

Node& PageView::AddPage() {
  // The place comes from the child count, so Inner() must hold nothing but pages. With a view 300
  // wide, the third starts at 600.
  const float start = static_cast<float>(Inner().Children().size()) * ViewLength();
  Node& page = Inner().Add();
  page.SetFrame({Vec2{start, 0}, ContentSize()});
  SetInnerLength(start + ViewLength());
  return page;
}

}  // namespace corvanth
