#pragma once

#include <functional>

#include "features/guidance/guide/function_guide_table.h"
#include "features/guidance/guide/overlays/belle_guidance_view.h"
#include "features/guidance/guide/overlays/fun_drag_ui_view.h"
#include "features/guidance/guide/overlays/fun_gesture_view.h"
#include "features/guidance/guide/overlays/fun_guide_view.h"
#include "features/guidance/guide/overlays/introduce_view.h"
#include "player/guide/guide_targets.h"

namespace corvanth {

class LayoutPanel;

// All that a tutorial lays over the screen.
class GuideOverlays {
 public:
  GuideOverlays();
  ~GuideOverlays() { HideSkipButton(); }

  // Marks a control as the step says. A tap on the mark acts on the control, and then runs `then`.
  // Asked again, the marks follow the control.
  void UpdateGuideStep(const GuideTarget& target, const GuideStep& step,
                       std::function<void()> then = {});
  // The finger placed last stays when its target is tapped, until something places it again.
  void KeepFingerOpen() { fun_guide_view_.SetIsKeepOpen(true); }
  void ClosePointers();
  void CloseAll();
  // For the developer's fast mode: taps the open guide mask. The guide girl's is not among the
  // windows that fast mode taps: her steps wait for the developer.
  void ClickGuideMask();

  void ShowSkipButton(std::function<void()> on_click);
  void HideSkipButton();

  FunDragUiView dragui_view;
  FunGestureView gesture_view;
  IntroduceView introduce_view;

 private:
  void ClickGuideAreaHandler();
  void ShowMask(FunGuideModalView& mask, const GuideStep& step, bool is_whole_screen);
  void AddTourStops();
  // Clear of what the open step shows.
  void PlaceSkipButton();

  FunGuideView fun_guide_view_{[this] { ClickGuideAreaHandler(); }};
  FunGuideModalView guide_modal_view_;
  BelleGuidanceView belle_guidance_view_;
  Handle<LayoutPanel> end_guide_btn_;
  GuideTarget target_;
  std::function<void()> then_;
  Scope scope_;
};

}  // namespace corvanth
