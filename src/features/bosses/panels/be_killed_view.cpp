#include "features/bosses/panels/be_killed_view.h"

#include "features/bosses/boss_api.h"
#include "features/bosses/boss_data.h"
#include "features/bosses/panels/boss_panel_kit.h"
#include "features/hud/revive/fuhuo_ctrl.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/unlock/fun_open.h"
#include "world/fight/fight_ctrl.h"

namespace corvanth {
namespace {

constexpr std::string_view kCountDown = "fuhuo_boss_map";
// What the revive panel counts when the server has given no revive time of its own.
constexpr double kGivenSeconds = 60;

}  // namespace

BeKilledView::BeKilledView(const BossData& data)
    : ReviveWindow({.config_tab = {{"boss_scene_ui_cfg", "layout_be_killed"}},
                    .texture_path_list = {"res/xui/boss.png"},
                    .is_modal = true}),
      data_(data) {}

void BeKilledView::LoadCallBack(int, int) {
  OnClick("btn_equip", [] { FunOpen::Instance().OpenViewByName(GuideModuleName::Equipment); });
  OnClick("btn_mount", [] { FunOpen::Instance().OpenViewByName(GuideModuleName::Mount); });
  OnClick("btn_home", [this] { OnClickHome(); });
  OnClick("btn_here", [] { FightCtrl::SendRoleReAliveReq(REALIVE_TYPE::HERE_ICON); });
}

void BeKilledView::OnFlush(const FlushRequests& requests, int) {
  if (requests.All()) ShowKiller();
  if (const ReviveCountDown* count_down = requests.Get(kReviveCountDown)) {
    DaoJiShi(count_down->time.value_or(kGivenSeconds));
  }
}

void BeKilledView::CloseCallBack(CloseReason) {
  SetKillerName({});
  killer_level_.clear();
}

void BeKilledView::SetKillerLevel(const std::string& level) {
  killer_level_ = level;
  Flush();
}

void BeKilledView::FuhuoCallback() {
  boss::CloseFatigueCountView();
  Close();
}

void BeKilledView::ShowKiller() {
  // With no killer known yet both fields stay empty: the name fills them when it arrives.
  Rich("rich_killer").Set(Lang("Boss", "BeKilledInBossMap", KillerName(), killer_level_));
}

// Towards the server's revive time. Without one, or with one gone by, the given seconds are
// counted, so the label never shows less than 0 and the timed-out revive never goes at once.
void BeKilledView::DaoJiShi(double given_seconds) {
  const double until_revive =
      SecondsUntil(static_cast<double>(data_.GetBossReliveTire().tire_can_relive_time));
  const double seconds = until_revive > 0 ? until_revive : given_seconds;
  UntilClose() += CountWholeSeconds(
      kCountDown, seconds,
      [this](int left) { Text("lbl_fuhuo_time").Set(Lang("Boss", "FuHuoTime", left)); },
      [] { FightCtrl::SendRoleReAliveReq(REALIVE_TYPE::BACK_HOME, true); });
}

bool BeKilledView::IsHomeDelayed() const {
  const SCWorldBossReliveTire& tire = data_.GetBossReliveTire();
  return tire.relive_times >= data_.GetOtherCfg().relive_tire_max_level &&
         TimeCtrl::GetServerTime() < static_cast<double>(tire.tire_end_time);
}

void BeKilledView::OnClickHome() const {
  if (IsHomeDelayed()) return boss::OpenFatigueCountView();
  FuhuoCtrl::Instance().before_going_home.CallAll();
  FightCtrl::SendRoleReAliveReq(REALIVE_TYPE::BACK_HOME);
}

}  // namespace corvanth
