/*
 * Walks a girl in from the left, fades her speech in, and on a tap fades it out and walks her off
 * before closing. The phase goes from away through entering and talking to leaving, and taps count
 * only while she talks. Closing sets it back to away, so the next start plays the entrance again.
 */
#include "features/guidance/guide/overlays/introduce_view.h"

#include "engine/actions/actions.h"
#include "features/guidance/guide/overlays/guide_art.h"
#include "framework/global_config.h"

namespace corvanth {
namespace {

using namespace actions;

constexpr float kOffstageX = -300;
constexpr float kOnstageX = 200;
constexpr double kWalkSeconds = 0.5;
constexpr double kFadeSeconds = 0.3;

}  // namespace

IntroduceView::IntroduceView()
    : ScreenView(GuideArt::kLayouts, "layout_introduce",
                 GuideArt::OverlaySettings(
                     {.is_modal = true, .background_opacity = GuideArt::kShadeOpacity})) {}

void IntroduceView::LoadCallBack(int, int) {
  if (IS_AUDIT_VERSION()) Image("img_beauty").SetPicture("ios/beauty.png");
  OnClick("layout_introduce", [this] { ClickAreaHandler(); });
}

void IntroduceView::CloseCallBack(CloseReason) {
  phase_ = Phase::kAway;
  content_.clear();
  // Stopping the walk also drops the call at its end, which could otherwise set the phase to
  // talking after the window has closed.
  GetNode("img_beauty").StopAllActions();
  GetNode("layout_speech").StopAllActions();
}

void IntroduceView::StartIntroduce(const std::string& content) {
  if (!IsOpen()) Open();
  if (std::exchange(content_, content) != content) Rich("rich_speech").Set(content);
  if (phase_ == Phase::kAway) Enter();
}

void IntroduceView::Enter() {
  phase_ = Phase::kEntering;
  const auto talk = [this] {
    phase_ = Phase::kTalking;
    GetNode("layout_speech").RunAction(FadeIn(kFadeSeconds));
  };
  GetNode("layout_speech").SetOpacity(0);
  Node& girl = GetNode("img_beauty");
  const float y = girl.Position().y;
  girl.SetPosition({kOffstageX, y});
  girl.RunAction(Sequence({MoveTo(kWalkSeconds, {kOnstageX, y}), Call(talk)}));
}

void IntroduceView::ClickAreaHandler() {
  if (phase_ != Phase::kTalking) return;
  // When a tap sends her away, the callback waits for the walk off to end and runs from
  // CloseIntroduce. Otherwise the tap is reported at once and she stays.
  if (is_need_close_on_click_) return EndIntroduce();
  ReportClick();
}

// Through a copy, because the next step sets a callback of its own.
void IntroduceView::ReportClick() const {
  if (const std::function<void()> on_click = on_click_) on_click();
}

void IntroduceView::CloseIntroduce() {
  if (!IsOpen()) return;
  // The close comes before the report, so a callback that starts another introduction does not
  // have it closed by this call.
  Close();
  ReportClick();
}

void IntroduceView::EndIntroduce() {
  if (phase_ != Phase::kTalking) return;
  phase_ = Phase::kLeaving;
  const auto leave = [this] { CloseIntroduce(); };
  GetNode("layout_speech").StopAllActions();
  GetNode("layout_speech").RunAction(FadeOut(kFadeSeconds));
  Node& girl = GetNode("img_beauty");
  girl.RunAction(Sequence({MoveTo(kWalkSeconds, {kOffstageX, girl.Position().y}), Call(leave)}));
}

}  // namespace corvanth
