#include "world/scene/gather_bar.h"

#include "ui/controls/progress_bar.h"

namespace corvanth {
namespace {

// Over the HUD, which stands at -2, and under every window that the player opens, before the
// gathering starts or while it goes on.
constexpr int kUnderWindows = -1;

}  // namespace

GatherBar::GatherBar()
    : XuiBaseView({.config_tab = {{"scene_ui_cfg", "layout_gather_bar"}},
                   .can_penetrate = true,
                   .zodaer = kUnderWindows,
                   .align = {0.5, 0.28},
                   .close_mode = CloseMode::CloseVisible,
                   .is_async_load = false}) {}

void GatherBar::LoadCallBack(int, int loaded_times) {
  if (loaded_times == 1) bar_ = Place<ProgressBar>("ph_progress", "progress_green");
}

void GatherBar::ShowIndexCallBack(int) { bar_->SetPercent(0); }

void GatherBar::SetGatherTime(double seconds) {
  if (!IsOpen() || !bar_) return;
  bar_->SetPercent(0);
  bar_->SetTotalTime(seconds);
  bar_->SetPercent(100, seconds > 0);
}

}  // namespace corvanth
