#include "features/guidance/guide/welcome/welcome_two_view.h"

#include "engine/actions/actions.h"
#include "features/guidance/guide/function_guide.h"
#include "features/guidance/guide/overlays/guide_art.h"

namespace corvanth {
namespace {

constexpr float kPointsPerStep = 20;
constexpr double kStepSeconds = 0.05;
constexpr double kReadingSeconds = 1;
constexpr double kFadeSeconds = 3;
// The plain rule would stack the verse among the windows in the order they opened: a window that
// the player opened while the welcome screen stood, which the birth's hiding no longer reaches,
// would then lie under it. The verse belongs to the scene, so it stands over the HUD (-2) and
// under every window the player opens, whenever that was.
constexpr int kUnderWindows = -1;

}  // namespace

WelcomeTwoView::WelcomeTwoView()
    : XuiBaseView({.config_tab = {{GuideArt::kLayouts, "layout_welcome_two"}},
                   .can_penetrate = true,
                   .zodaer = kUnderWindows,
                   .align = {0.5, 0.88},
                   .is_async_load = false}),
      lines_(LineReveal::Way::kDown, kPointsPerStep, kStepSeconds) {}

void WelcomeTwoView::LoadCallBack(int, int) { lines_.Collect(*this); }

void WelcomeTwoView::OpenCallBack() {
  using namespace actions;
  Node& verse = GetNode("layout_welcome_two_text");
  verse.StopAllActions();
  verse.SetOpacity(255);
  UntilClose() += lines_.Start([this, &verse] {
    verse.RunAction(
        Sequence({Delay(kReadingSeconds), FadeOut(kFadeSeconds), Call([this] { Close(); })}));
  });
}

void WelcomeTwoView::CloseCallBack(CloseReason) {
  FunctionGuide::Instance().SetIsCloseWelcomeTwoView(true);
}

}  // namespace corvanth
