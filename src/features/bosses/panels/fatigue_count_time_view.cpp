/*
 * Runs the wait before a revival at home beside a button that revives on the spot. A flush picks
 * the end of the wait as a server time, and CountTo counts down to it and then sends the revival
 * request.
 */
#include "features/bosses/panels/fatigue_count_time_view.h"

#include "features/bosses/boss_data.h"
#include "features/bosses/panels/boss_panel_kit.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "ui/controls/number_bar.h"
#include "world/fight/fight_ctrl.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr std::string_view kCountDown = "fuhuo_fatigue";

}  // namespace

FatigueCountTimeView::FatigueCountTimeView(const BossData& data)
    : ReviveWindow({.config_tab = {{"boss_scene_ui_cfg", "layout_fatigue"}},
                    .texture_path_list = {"res/xui/boss.png"},
                    .is_modal = true}),
      data_(data) {}

void FatigueCountTimeView::LoadCallBack(int, int) {
  const bool sacred = Scene::Instance().GetSceneType() == SceneType::SHENGYU_BOSS;
  Rich("rich_tip").Set(sacred ? std::string() : Lang("Boss", "FatigueTip"));
  time_ = Place<NumberBar>("ph_time", ResPath::GetCommon("num_105_"), NumberBarGravity::Center);
  time_->SetNumber(0);
  OnClick("btn_here", [] { FightCtrl::SendRoleReAliveReq(REALIVE_TYPE::HERE_ICON); });
}

// The revive panel's own count-down (from the revive controller, in the sacred grounds) waits the
// grounds' revive time; any other showing waits until the weariness lets the role go home.
void FatigueCountTimeView::OnFlush(const FlushRequests& requests, int) {
  std::optional<double> seconds;
  if (requests.Get(kReviveCountDown)) {
    const SacredBossOtherRow* sacred = data_.GetSacredBossOtherAuto();
    // Without a config row the wait is 0 seconds.
    seconds = sacred ? sacred->relive_time : 0;
  } else if (const std::optional<double>* given = requests.Get(kFatigueCountDown)) {
    seconds = *given;
  } else if (!requests.All()) {
    // A flush with neither key, and not for everything, leaves the running count alone.
    return;
  }
  // Both sources become a server time: at 1000, a wait of 60 ends at 1060. The weariness time is
  // one already, and also serves when the fatigue key carries no value.
  const double now = TimeCtrl::GetServerTime();
  CountTo(seconds ? now + *seconds
                  : static_cast<double>(data_.GetBossReliveTire().tire_can_relive_time));
}

void FatigueCountTimeView::CountTo(double end_time) {
  // Tied to the window's closing, so a closed window sends no late request to go home.
  UntilClose() += CountWholeSeconds(
      kCountDown, SecondsUntil(end_time), [this](int left) { time_->SetNumber(left); },
      [] { FightCtrl::SendRoleReAliveReq(REALIVE_TYPE::BACK_HOME, true); });
}

}  // namespace corvanth
