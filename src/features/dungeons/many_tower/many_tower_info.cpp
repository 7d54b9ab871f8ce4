#include "features/dungeons/many_tower/many_tower_info.h"

#include <cmath>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "base/log.h"
#include "base/maths.h"
#include "engine/stage/stage.h"
#include "features/dungeons/many_tower/many_tower_ctrl.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/role/role_data.h"
#include "player/society/society_data.h"
#include "ui/controls/alert.h"
#include "ui/controls/progress_bar.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// Beneath the ordinary windows.
constexpr int kBeneathWindows = -10;
constexpr float kAboveMiddle = 70;
constexpr int kStartReason = 1;
constexpr int kHpTailEffect = 3047;
constexpr double kWaveStep = 0.5;
constexpr double kFirstWaveStep = 1;
// Frame times add up to a step a hair early; that hair is no second left.
constexpr double kClockSlack = 1e-3;

}  // namespace

ManyTowerInfo::ManyTowerInfo(ManyTowerData& data)
    : XuiBaseView({.name = "ManyTowerInfo",
                   .config_tab = {{"manytower_ui_cfg", "layout_tower_info"}},
                   .texture_path_list = {"res/xui/manytower.png"},
                   .is_modal = false,
                   .can_penetrate = true,
                   .zodaer = kBeneathWindows,
                   .align = {0, 0.5},
                   .offset = {0, kAboveMiddle}}),
      data_(data) {}

void ManyTowerInfo::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  UntilRelease() +=
      GlobalEventSystem::Bind(DunGeonType::MANYTOWER_SCENE_LEFT_REFRESH, [this] { Flush(); });
  Text("label_current_wave").Set("0");
  Text("label_wipeout_wave").Set("0");
  hp_bar_ = Place<ProgressBar>("prog9_exp");
  hp_bar_->SetTailEffect(kHpTailEffect);
  hp_bar_->SetPercent(100);
  const std::string total = Format("/%d", data_.WaveCount());
  Text("label_allwave1").Set(total);
  Text("label_allwave2").Set(total);
  Show("img_nohint_hook", false);
  OnClick("btn_nohint_checkbox", [this] { OnClickCheckbox(); });
  OnClick("btn_tower_refresh", [this] { OnClickNextWave(); });
}

void ManyTowerInfo::ShowIndexCallBack(int) {
  // Each visit counts its waves from the first again: a wave asked for on the last visit is asked
  // for afresh.
  auto_sent_wave_.reset();
  Show("img_nohint_hook", flush_checkbox_);
  Text("label_current_wave").Set("0");
  Text("label_wipeout_wave").Set("0");
}

void ManyTowerInfo::OnFlush(const FlushRequests&, int) {
  const SCTeamTowerDefendInfo& info = data_.GetManyTowerDefendInfo();
  if (info.reason == kStartReason) {
    const std::vector<ManyTowerTable::Other>& other = data_.GetTowerOtherCfg();
    if (other.empty()) return Log("tower_other_cfg null");
    return StartCountDown(other.front().first_wave_s, kFirstWaveStep);
  }
  if (info.life_tower_left_maxhp > 0) {
    const int64_t percent = FloorToInt64(static_cast<double>(info.life_tower_left_hp) * 100.0 /
                                         static_cast<double>(info.life_tower_left_maxhp));
    Text("label_left_percent").Set(Format("%d%%", percent));
    hp_bar_->SetPercent(static_cast<double>(percent));
  }
  if (info.life_tower_left_hp <= 0) {
    Text("label_left_percent").Set("0%");
    return;
  }
  CountDownManager::RemoveCountDown(kTimeKey);
  const double left = static_cast<double>(info.next_wave_refresh_time) - TimeCtrl::GetServerTime();
  if (left > 0) {
    StartCountDown(left, kWaveStep);
  } else {
    Text("label_next_time").Set(TimeUtil::FormatSecond2MS(0));
  }
  Text("label_current_wave").Set(Format("%d", int64_t{info.curr_wave} + 1));
  Text("label_wipeout_wave").Set(Format("%d", info.clear_wave));
}

// The count-down outlives a close, doing nothing until the panel shows again; release ends it.
void ManyTowerInfo::StartCountDown(double total, double interval) {
  UntilRelease() += CountDownManager::AddCountDown(
      kTimeKey, {.total_time = total,
                 .interval = interval,
                 .on_update = [this](double elapsed, double all) { OnCountDownStep(elapsed, all); },
                 .on_complete =
                     [this] {
                       if (!IsOpen()) return;
                       CountDownManager::RemoveCountDown(kTimeKey);
                       ShowTimeLeft(0);
                     }});
}

void ManyTowerInfo::OnCountDownStep(double elapsed, double total) {
  if (!IsOpen()) return;
  ShowTimeLeft(std::ceil(total - elapsed - kClockSlack));
  RunAutomaticRule();
}

void ManyTowerInfo::ShowTimeLeft(double seconds) {
  Text("label_next_time").Set(TimeUtil::FormatSecond2MS(seconds));
}

int ManyTowerInfo::NonRoleMovers() const {
  int count = 0;
  for (const auto& [obj_id, mover] : Scene::Instance().GetObjMoveInfoList()) {
    if (mover.GetVo().obj_type != SceneObjType::Role) ++count;
  }
  return count;
}

// The box brings the next wave once the field is all but empty, or once the current wave is
// wiped out. Asking again at every half-second step for as long as a cleared wave lies ahead
// would, at the last wave, where nothing follows to change the record, go on asking twice a
// second for a wave that cannot come until the run ends. So it asks at most once a wave. It asks
// without the manual button's last-wave test: the server refuses a wave past the last, and no tip
// pops up unasked.
void ManyTowerInfo::RunAutomaticRule() {
  if (!flush_checkbox_) return;
  const SCTeamTowerDefendInfo& info = data_.GetManyTowerDefendInfo();
  const int movers = NonRoleMovers();
  bool wanted = false;
  if (movers > 1 && monster_wave_ == 0) monster_wave_ = 1;
  if (movers == 1 && monster_wave_ == 1) {
    monster_wave_ = 0;
    wanted = true;
  }
  if (int64_t{info.curr_wave} + 1 <= info.clear_wave) wanted = true;
  if (!wanted || auto_sent_wave_ == info.curr_wave) return;
  auto_sent_wave_ = info.curr_wave;
  ManyTowerCtrl::SendTeamTowerDefendNextWave();
}

void ManyTowerInfo::NextWaveRequest() {
  const int64_t next = int64_t{data_.GetManyTowerDefendInfo().curr_wave} + 1;
  if (next >= data_.WaveCount()) return SysMsgCtrl::ErrorRemind(Lang("Dungeon", "WaveFull"));
  ManyTowerCtrl::SendTeamTowerDefendNextWave();
}

bool ManyTowerInfo::MayLead(std::string_view tip) {
  const std::vector<TeamMember>& members = SocietyData::Instance().GetTeamMemberList();
  if (members.empty()) {
    SysMsgCtrl::ErrorRemind(Lang("ManyTower", tip));
    return false;
  }
  const int64_t own = RoleData::Vo().role_id;
  for (const TeamMember& member : members) {
    if (member.role_id == own && !member.is_leader) {
      SysMsgCtrl::ErrorRemind(Lang("ManyTower", tip));
      return false;
    }
  }
  return true;
}

void ManyTowerInfo::OnClickNextWave() {
  if (!IsOpen() || !MayLead("NoLeaderTips2")) return;
  UntilClose() += Alert::Ask(
      {.text = Lang("Dungeon", "RefreshNextWave"), .on_ok = [this] { NextWaveRequest(); }});
}

void ManyTowerInfo::OnClickCheckbox() {
  if (!IsOpen() || !MayLead("NoLeaderTips3")) return;
  flush_checkbox_ = !flush_checkbox_;
  Show("img_nohint_hook", flush_checkbox_);
}

void ManyTowerInfo::ReleaseCallBack() { CountDownManager::RemoveCountDown(kTimeKey); }

}  // namespace corvanth
