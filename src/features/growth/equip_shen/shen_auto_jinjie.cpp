/*
 * Sends advance requests for the selected part and chains them in automatic mode. A request notes
 * the earliest time for the next one; a result of 1 turns that time into a delay and starts a
 * timer, whose request brings the next result. step_ holds the one waiting timer, and End drops
 * it.
 */
#include "features/growth/equip_shen/shen_auto_jinjie.h"

#include <algorithm>

#include "base/maths.h"
#include "base/status.h"
#include "base/timers.h"
#include "player/shop/operate_results.h"

namespace corvanth {
namespace {

// The wait after a request when the next grade's row names none, in seconds.
constexpr double kDefaultNextTime = 0.1;

}  // namespace

ShenAutoJinJie::ShenAutoJinJie(const EquipmentShenData& data, Sender send)
    : data_(data), send_(std::move(send)) {}

// No selection, or no record for the part, counts as the last grade. OnShenzhuangJinjie depends on
// this when it dereferences the record after the check.
bool ShenAutoJinJie::AtLastGrade() const {
  const std::optional<ShenZhuangPart> part =
      select_index_ ? data_.GetEquipData(*select_index_) : std::nullopt;
  return !part || data_.GetIsJinJieMaxLevel(part->index, part->grade);
}

void ShenAutoJinJie::OnShenzhuangJinjie(bool forced) {
  if (!select_index_ || AtLastGrade()) return;
  const ShenZhuangPart part = *data_.GetEquipData(*select_index_);
  const AutoBuy auto_buy = forced || QuickBuy::GetAutoBuyFlag() ? AutoBuy::YES : AutoBuy::NO;
  send_(part.index, auto_buy, is_auto_jinjie_);
  const ShenJinjieRow* next = data_.GetShenzhuangJinJieCfg(part.index, ShenNextOf(part.grade));
  const double wait = next && next->next_time ? *next->next_time : kDefaultNextTime;
  // With a next_time of 0.5 and a request at 20.0, a result at 20.2 waits another 0.3, and one at
  // 20.7 does not wait.
  jinjie_next_time_ = Status::NowTime() + wait;
}

void ShenAutoJinJie::AutoJinJie() {
  // Set before the request, which passes the flag on to the sender.
  is_auto_jinjie_ = true;
  buttons_enabled.Emit(false);
  OnShenzhuangJinjie(true);
}

void ShenAutoJinJie::OnJinJieResult(int result) {
  if (result == 1) {
    // A single request that succeeds comes here too; AutoJinJieOnce then schedules nothing, as the
    // automatic flag is off.
    AutoJinJieOnce();
    return;
  }
  if (!is_auto_jinjie_) return;
  End();
}

void ShenAutoJinJie::AutoJinJieOnce() {
  if (!select_index_) return;
  double wait = 0;
  if (stepped_) wait = std::max(0.0, jinjie_next_time_ - Status::NowTime());
  step_.Reset();
  if (!is_auto_jinjie_ || AtLastGrade()) return;
  stepped_ = true;
  step_ = GlobalTimerQuest::AddDelayTimer(
      [this] {
        if (is_auto_jinjie_) OnShenzhuangJinjie(true);
      },
      wait);
}

void ShenAutoJinJie::End() {
  step_.Reset();
  if (!is_auto_jinjie_) return;
  is_auto_jinjie_ = false;
  // At the last grade the buttons stay off, as there is nothing left to advance to.
  if (!AtLastGrade()) buttons_enabled.Emit(true);
}

}  // namespace corvanth
