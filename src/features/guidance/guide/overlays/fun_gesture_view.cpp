/*
 * Shows a looping hand over a modal overlay and waits for a swipe in one requested direction. A
 * touch is judged when it ends or is cancelled; a match closes the window, then runs the stored
 * callback. SetGestureCallBack decides which direction counts.
 */
#include "features/guidance/guide/overlays/fun_gesture_view.h"

#include "engine/actions/actions.h"
#include "features/guidance/guide/overlays/guide_art.h"
#include "framework/util/game_math.h"

namespace corvanth {
namespace {

constexpr float kLeastSwipe = 100;
constexpr Vec2 kHandStart{16, -30};  // From the screen's centre.
constexpr Vec2 kHandTravel{0, 110};
constexpr double kHandSeconds = 0.7;
constexpr double kHandRest = 0.8;
constexpr double kTrailFrameSeconds = 0.1;

}  // namespace

FunGestureView::FunGestureView()
    : ScreenView(GuideArt::kLayouts, "layout_gesture",
                 GuideArt::OverlaySettings({.is_modal = true})) {}

void FunGestureView::LoadCallBack(int, int) {
  GetRootNode()->SetOnTouch([this](const Touch& touch) { OnTouch(touch); });
  Node& stage = GetNode("layout_swipe");
  RenderUnit::CreateEffect(GuideArt::kSwipeEffect, stage, {.frame_interval = kTrailFrameSeconds});
  hand_ = GuideArt::AddHand(stage, 1);
}

// Each pass taps anew from the start, slides up, and rests a moment.
void FunGestureView::ShowIndexCallBack(int) {
  using namespace actions;
  AnimateSprite* hand = hand_.Get();
  if (hand == nullptr) return;
  const Vec2 start = hand->Parent()->ContentSize().Center() + kHandStart;
  const AnimPath path = hand->Path();
  const Action replay = Call([this, path] {
    if (AnimateSprite* tapping = hand_.Get()) {
      tapping->Play(
          path,
          {.frame_interval = GuideArt::kFrameSeconds, .loops = 1, .pause_on_last_frame = true});
    }
  });
  hand->StopAllActions();
  // MoveBy is relative, so without Place each pass would start 110 higher than the last.
  hand->RunAction(RepeatForever(Sequence(
      {actions::Place(start), replay, MoveBy(kHandSeconds, kHandTravel), Delay(kHandRest)})));
}

void FunGestureView::SetGestureCallBack(std::optional<int> direction,
                                        std::function<void()> on_swipe) {
  direction_ = direction;
  on_swipe_ = std::move(on_swipe);
}

void FunGestureView::OnTouch(const Touch& touch) {
  if (touch.phase != TouchPhase::kEnded && touch.phase != TouchPhase::kCancelled) return;
  const Vec2 swipe = touch.location - touch.start;
  // The longer axis alone must exceed the limit: a swipe of (80, 80) is ignored although it is
  // about 113 long.
  if (std::max(std::abs(swipe.x), std::abs(swipe.y)) <= kLeastSwipe) return;
  OnLineGesture(GameMath::GetDirectionNumber(swipe));
}

void FunGestureView::OnLineGesture(int direction) {
  // An unset direction equals no number, so no swipe then completes the step.
  if (!IsOpen() || direction != direction_) return;
  // Copied because the callback may start another gesture step, which replaces on_swipe_ while it
  // runs. Closing first lets that step open the window again.
  const std::function<void()> on_swipe = on_swipe_;
  Close();
  if (direction == GameMath::DirUp) swiped_up.Emit();
  if (on_swipe) on_swipe();
}

}  // namespace corvanth
