/*
 * Counts down to a request to be revived at the revive point, showing the time as a ring and a
 * number. LoadCallBack makes the two nodes, and OnFlush needs them when it starts the count-down.
 * Every tick goes through ShowTimeLeft, and the end through CompleteTime, which sends the request
 * and closes the panel.
 */
#include "features/hud/revive/fuhuo_equip_fb_view.h"

#include "base/count_down_manager.h"
#include "base/maths.h"
#include "engine/nodes/progress_sprite.h"
#include "framework/resources/res_path.h"
#include "ui/controls/number_bar.h"
#include "world/fight/fight_ctrl.h"

namespace corvanth {
namespace {

// The ring empties over the last of a longer count-down.
constexpr double kRingSeconds = 5;

}  // namespace

FuhuoEquipFbView::FuhuoEquipFbView()
    : ReviveWindow({.config_tab = {{"fuhuo_ui_cfg", "layout_fuhuo_ring"}},
                    .is_modal = true,
                    .background_opacity = 180}) {}

void FuhuoEquipFbView::LoadCallBack(int, int) {
  cd_bar_ = Place<ProgressSprite>("ph_ring", ResPath::GetFuHuo("fuhuo_bg2"));
  cd_bar_->SetReverse(true);
  fuhuo_time_ =
      Place<NumberBar>("ph_seconds", ResPath::GetCommon("num_125_"), NumberBarGravity::Center);
}

void FuhuoEquipFbView::OnFlush(const FlushRequests& requests, int) {
  const ReviveCountDown* count_down = requests.Get(kReviveCountDown);
  if (!count_down) return;
  // A flush without a time gets five seconds, for which the ring starts full and empties at once.
  const double seconds = count_down->time.value_or(kRingSeconds);
  ShowTimeLeft(seconds);
  // Tied to the panel's closing, so a panel closed early, as at a revival, does not send the
  // request later.
  UntilClose() += CountDownManager::AddCountDown(
      "fuhuo_time",
      {.total_time = seconds,
       .interval = 0.1,
       .on_update = [this](double elapsed, double total) { ShowTimeLeft(total - elapsed); },
       .on_complete = [this] { CompleteTime(); }});
}

void FuhuoEquipFbView::ShowTimeLeft(double seconds) {
  // The cap keeps the ring full until the last five seconds: 30 left gives 100 percent, 2.5 left
  // gives 50. The number is rounded up, so 2.5 reads 3, and 0 appears only at the very end.
  cd_bar_->SetPercent(100 * std::min(seconds / kRingSeconds, 1.0));
  fuhuo_time_->SetNumber(CeilToInt(seconds));
}

void FuhuoEquipFbView::CompleteTime() {
  FightCtrl::SendRoleReAliveReq(REALIVE_TYPE::BACK_HOME);
  ShowTimeLeft(0);
  Close();
}

}  // namespace corvanth
