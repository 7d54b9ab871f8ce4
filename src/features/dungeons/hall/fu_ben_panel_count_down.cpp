/*
 * Shows one count-down to an end time in server seconds. Setting a time stores the seconds left
 * and opens the window; showing it starts the timer, whose ticks write the digits and whose end
 * closes the window. A nonzero number of seconds marks a count-down as set, so closing clears it
 * to let the next one in.
 */
#include "features/dungeons/hall/fu_ben_panel_count_down.h"

#include <cmath>

#include "base/count_down_manager.h"
#include "base/maths.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "ui/controls/number_bar.h"

namespace corvanth {
namespace {

constexpr float kGlyphSpace = 4;
// Below every other window.
constexpr int kBelowAll = -1;

}  // namespace

FuBenPanelCountDown::FuBenPanelCountDown()
    : XuiBaseView({.name = "FuBenPanelCountDown",
                   .config_tab = {{"fubenpanel_cfg", "layout_count_down"}},
                   .texture_path_list = {"res/xui/fubenpanel.png"},
                   .is_modal = false,
                   .can_penetrate = true,
                   .zodaer = kBelowAll,
                   .align = {0.5, 1}}) {}

void FuBenPanelCountDown::SetTimerInfo(int64_t end_time) {
  if (seconds_left_ != 0) return;
  // An end already past gives a negative number, for example 1000 at server time 1005 gives -5;
  // OpenPanel then closes and resets it to 0.
  seconds_left_ = static_cast<double>(end_time) - TimeCtrl::GetServerTime();
  OpenPanel();
}

void FuBenPanelCountDown::OpenPanel() {
  if (seconds_left_ <= 0) return CloseViewHandler();
  if (!IsOpen()) Open();
}

void FuBenPanelCountDown::CloseViewHandler() {
  seconds_left_ = 0;
  Close();
}

void FuBenPanelCountDown::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  number_ = Place<FuBenTimeNumberBar>("layout_countdown", ResPath::GetCommon("num_128_"),
                                      NumberBarGravity::Center);
  number_->SetSpace(kGlyphSpace);
}

void FuBenPanelCountDown::ShowIndexCallBack(int) {
  // The old timer goes before a new one is added under the same key.
  count_down_.Reset();
  UpdataNextTime(0, seconds_left_);
  count_down_ = CountDownManager::AddCountDown(
      kCountDownKey,
      {.total_time = seconds_left_,
       .on_update = [this](double elapsed, double total) { UpdataNextTime(elapsed, total); },
       .on_complete = [this] { CompleteNextTime(); }});
}

void FuBenPanelCountDown::UpdataNextTime(double elapsed, double total) {
  FuBenTimeNumberBar* number = number_.Get();
  // Whole seconds, rounded down: 12.9 left shows 12. The final 0 is written on completion.
  if (total - elapsed > 0 && number != nullptr) number->SetNumber(FloorToInt64(total - elapsed));
}

void FuBenPanelCountDown::CompleteNextTime() {
  if (FuBenTimeNumberBar* number = number_.Get()) number->SetNumber(0);
  CloseViewHandler();
}

void FuBenPanelCountDown::CloseCallBack(CloseReason) {
  // Repeated here for closings that do not come through CloseViewHandler.
  seconds_left_ = 0;
  count_down_.Reset();
}

void FuBenPanelCountDown::ReleaseCallBack() {
  count_down_.Reset();
  number_ = nullptr;
}

}  // namespace corvanth
