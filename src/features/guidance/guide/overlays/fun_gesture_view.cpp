#include "features/guidance/guide/overlays/fun_gesture_view.h"

#include "engine/actions/actions.h"
#include "features/guidance/guide/overlays/guide_art.h"
#include "framework/util/game_math.h"

namespace corvanth {
namespace {

constexpr float kLeastSwipe = 100;
constexpr Vec2 kHandTravel{0, 110};
constexpr double kTrailFrameSeconds = 0.1;

}  // namespace

FunGestureView::FunGestureView()
    : ScreenView(GuideArt::kLayouts, "layout_gesture",
                 GuideArt::OverlaySettings({.is_modal = true})) {}

void FunGestureView::LoadCallBack(int, int) {
  using namespace actions;
  GetRootNode()->SetOnTouch([this](const Touch& touch) { OnTouch(touch); });
  Node& stage = GetNode("layout_swipe");
  RenderUnit::CreateEffect(GuideArt::kSwipeEffect, stage, {.frame_interval = kTrailFrameSeconds});
  const Vec2 start = stage.ContentSize().Center() - kHandTravel / 2 + GuideArt::kHandOffset;
  const Action pass = Sequence({actions::Place(start), MoveBy(0.7, kHandTravel), Delay(0.8)});
  GuideArt::AddHand(stage, 1).RunAction(RepeatForever(pass));
}

void FunGestureView::SetGestureCallBack(std::optional<int> direction,
                                        std::function<void()> on_swipe) {
  direction_ = direction;
  on_swipe_ = std::move(on_swipe);
}

void FunGestureView::OnTouch(const Touch& touch) {
  if (touch.phase != TouchPhase::kEnded && touch.phase != TouchPhase::kCancelled) return;
  const Vec2 swipe = touch.location - touch.start;
  if (std::max(std::abs(swipe.x), std::abs(swipe.y)) <= kLeastSwipe) return;
  OnLineGesture(GameMath::GetDirectionNumber(swipe));
}

void FunGestureView::OnLineGesture(int direction) {
  if (!IsOpen() || direction != direction_) return;
  const std::function<void()> on_swipe = on_swipe_;
  Close();
  if (direction == GameMath::DirUp) swiped_up.Emit();
  if (on_swipe) on_swipe();
}

}  // namespace corvanth
