/*
 * Sends level requests for the selected transformation and, during a run, chains them. A result of
 * 1 sets a timer that calls AutoUpGrade again, and a result of 0 ends the run.
 */
#include "features/growth/meridian/huashen/huashen_auto_upgrade.h"

#include <algorithm>

#include "base/status.h"
#include "base/timers.h"
#include "player/shop/operate_results.h"

namespace corvanth {

HuaShenAutoUpgrade::HuaShenAutoUpgrade(const HuaShenData& data, Sender send)
    : data_(data), send_(std::move(send)) {}

void HuaShenAutoUpgrade::Select(int id) {
  select_index_ = std::max(0, id);
  Stop();
}

bool HuaShenAutoUpgrade::AtTop() const {
  const std::optional<HuaShenLevelInfo> info = data_.GetLevelInfo(select_index_);
  const int top = data_.GetMaxLevel(select_index_);
  return !info || info->level >= top;
}

void HuaShenAutoUpgrade::OnUpGradeHandler(int mode) {
  if (!data_.GetLevelInfo(select_index_) || AtTop()) return;
  // The condition covers both tests, so either mode 1 or the quick-buy setting gives 1.
  const int auto_buy = mode == 1 || QuickBuy::GetAutoBuyFlag() ? 1 : 0;
  send_(select_index_, auto_buy);
  hsjinjie_next_time_ = Status::NowTime() + kStepGap;
}

void HuaShenAutoUpgrade::AutoUpGrade(int mode) {
  is_hsauto_upgrade_ = true;
  OnUpGradeHandler(mode);
  buttons_enabled.Emit(false);
}

void HuaShenAutoUpgrade::OnToBeGodLevelUpgradeResult(int result) {
  if (result == 0) {
    if (is_hsauto_upgrade_) Stop();
  } else if (result == 1) {
    AutoUpGradeOnceHs();
  }
}

void HuaShenAutoUpgrade::AutoUpGradeOnceHs() {
  if (!is_hsauto_upgrade_) return;
  double delay = 0;
  if (has_step_) {
    // Only the rest of the gap is waited: with the next time at 10.1 and now at 10.04, the delay
    // is 0.06. A run's first scheduled step has no delay.
    delay = std::max(0.0, hsjinjie_next_time_ - Status::NowTime());
    upgrade_hstimer_quest_.Reset();
  }
  const std::optional<HuaShenLevelInfo> info = data_.GetLevelInfo(select_index_);
  if (!info || info->level < 0 || AtTop()) return;
  has_step_ = true;
  upgrade_hstimer_quest_ = GlobalTimerQuest::AddDelayTimer(
      [this] {
        if (is_hsauto_upgrade_) AutoUpGrade(1);
      },
      delay);
}

void HuaShenAutoUpgrade::Stop() {
  upgrade_hstimer_quest_.Reset();
  has_step_ = false;
  const bool was_auto = is_hsauto_upgrade_;
  is_hsauto_upgrade_ = false;
  // Listeners hear of a stop only if a run was going on.
  if (was_auto) buttons_enabled.Emit(true);
}

// Unlike Stop, this emits nothing, so the buttons keep the state last signalled.
void HuaShenAutoUpgrade::End() {
  upgrade_hstimer_quest_.Reset();
  has_step_ = false;
  is_hsauto_upgrade_ = false;
}

}  // namespace corvanth
