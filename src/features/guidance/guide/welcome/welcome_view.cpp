/*
 * Writes its lines out and closes three seconds after the last one is done. The first tap hurries
 * the lines, and a later tap starts a short timer that can close the screen sooner.
 */
#include "features/guidance/guide/welcome/welcome_view.h"

#include <utility>

#include "base/timers.h"
#include "features/guidance/guide/overlays/guide_art.h"

namespace corvanth {
namespace {

constexpr float kPointsPerStep = 16;
constexpr double kStepSeconds = 0.03;
constexpr double kReadingSeconds = 3;
constexpr double kTapCloseSeconds = 0.3;

}  // namespace

WelcomeView::WelcomeView()
    : ScreenView(GuideArt::kLayouts, "layout_welcome",
                 GuideArt::OverlaySettings({.is_modal = true, .is_any_click_close = true})),
      lines_(LineReveal::Way::kAcross, kPointsPerStep, kStepSeconds) {}

void WelcomeView::LoadCallBack(int, int) {
  lines_.Collect(*this);
  OnClick("layout_welcome", [this] { OnTap(); });
}

void WelcomeView::OpenCallBack() {
  click_index_ = 0;
  UntilClose() += lines_.Start([this] { CloseAfter(kReadingSeconds); });
}

void WelcomeView::CloseCallBack(CloseReason) {
  // The callback is taken out before it runs, so it can set a new one for the next closing.
  if (auto call_back = std::exchange(call_back_, nullptr)) call_back();
}

void WelcomeView::OnTap() {
  if (++click_index_ == 1) return lines_.Hurry();
  CloseAfter(kTapCloseSeconds);
}

void WelcomeView::CloseAfter(double seconds) {
  // A tap's timer runs beside the reading one, and the first to fire closes the screen.
  UntilClose() += GlobalTimerQuest::AddDelayTimer([this] { Close(); }, seconds);
}

}  // namespace corvanth
