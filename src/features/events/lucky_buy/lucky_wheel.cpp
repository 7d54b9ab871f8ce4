#include "features/events/lucky_buy/lucky_wheel.h"

#include "base/timers.h"

namespace corvanth {

void LuckyWheel::SendTurningHandler(int target, bool skips) {
  if (target < 1 || target > kPlaces) return;
  if (skips) {
    hooks_.show_only(target);
    Stop();
    return;
  }
  DoingRoll();
  target_ = target;
  step_ = 1;
  lap_ = 1;
  timer_ = GlobalTimerQuest::AddRunQuest([this] { Tick(); }, kStepSeconds);
}

void LuckyWheel::Stop() {
  if (!IsRolling()) return;
  timer_.Reset();
  CompleteRoll();
}

// The last lap always meets the target, whose place is checked before the roll; the laps are
// bounded all the same, so that the buy control can never stay dead.
void LuckyWheel::Tick() {
  if (step_ > kPlaces) {
    step_ = 1;
    ++lap_;
  }
  if (lap_ > kLaps) return Stop();
  hooks_.show_only(step_);
  if (lap_ == kLaps && step_ == target_) return Stop();
  ++step_;
}

void LuckyWheel::DoingRoll() { hooks_.set_buy_usable(false); }

void LuckyWheel::CompleteRoll() { hooks_.set_buy_usable(true); }

}  // namespace corvanth
