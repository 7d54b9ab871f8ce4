#pragma once

#include <functional>
#include <memory>

#include "features/guidance/guide/function_guide_table.h"

namespace corvanth {

class GuideOverlays;

// One tutorial on its way through its steps. Whatever a step sets off may end the tutorial, so
// its owner holds it by a shared pointer and each entry point keeps it alive.
class GuideRun : public std::enable_shared_from_this<GuideRun> {
 public:
  GuideRun(const GuideRow& row, GuideOverlays& overlays, std::function<bool()> is_pausing)
      : row_(row), overlays_(overlays), is_pausing_(std::move(is_pausing)) {}

  const GuideRow& Row() const { return row_; }
  // It is past its last step, or cannot go on.
  bool IsOver() const { return is_stopped_ || !Step(); }
  // A lookup that gives up, or a step of no known kind, only marks the run: its owner ends it at
  // the next check, at most a fifth of a second later. The plain rule ends the tutorial there and
  // then, from inside a step that its own start may still be running.
  void Stop() { is_stopped_ = true; }

  void StartNextStep();
  // Does what the current step needs done; a waiting step is asked again and again.
  void CheckConfigGuide();

 private:
  const GuideStep* Step() const { return row_.GetGuideStepCfg(cur_guide_step_); }
  // A callback that ends the current step, if it still is the current one.
  std::function<void()> StepEnder();
  void PlayVoice(const GuideStep& step);
  void Act(const GuideStep& step);
  void PointAtTarget(const GuideStep& step);
  void SwitchWindow(const GuideStep& step);
  static void FoldHudMenu();
  void AwaitGesture(const GuideStep& step);
  void ShowDrag(const GuideStep& step);
  void Introduce(const GuideStep& step);
  void Operate(const GuideStep& step);
  void ReportMissing(const GuideStep& step);

  const GuideRow& row_;
  GuideOverlays& overlays_;
  std::function<bool()> is_pausing_;
  int cur_guide_step_ = 0;  // From 1.
  int play_audio_index_ = 0;
  int reported_step_ = 0;
  bool is_stopped_ = false;
};

}  // namespace corvanth
