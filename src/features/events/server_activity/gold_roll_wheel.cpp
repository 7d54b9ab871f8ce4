#include "features/events/server_activity/gold_roll_wheel.h"

#include <algorithm>

namespace corvanth {

void GoldRollWheel::Start() {
  updata_count_ = 0;
  angel_.reset();
  turn_time_ = kFirstStep;
  spinning_ = true;
  roll_sent_ = false;
  Advance();
}

// The pointer runs through the twenty multiples of the half slot, so every stop angle comes up.
void GoldRollWheel::Advance() {
  ++updata_count_;
  percent_ = (percent_ + kSlotDegrees) % 360 + kHalfSlot;
}

GoldRollWheel::After GoldRollWheel::AfterStep() {
  if (!spinning_) return After::kFailed;
  // One roll a spin: a count that comes round again never sends a second.
  if (updata_count_ == kStepsBeforeRoll && !roll_sent_) {
    roll_sent_ = true;
    if (send_roll_) send_roll_();
  }
  if (!angel_ && updata_count_ >= kStepsBeforeFailing) {
    spinning_ = false;
    return After::kFailed;
  }
  if (angel_) {
    turn_time_ = turn_time_ > kSlowStepUntil ? turn_time_ + kSlowStepGrowth : turn_time_ * 2;
    if (percent_ == *angel_ && updata_count_ > kSlots) {
      spinning_ = false;
      return After::kLanded;
    }
  } else {
    turn_time_ = std::max(turn_time_ / kSpeedUp, kShortestStep);
  }
  Advance();
  return After::kNext;
}

void GoldRollWheel::SetIndex(int number) {
  if (number < 0 || number >= kSlots) return;
  angel_ = StopAngle(number);
  updata_count_ = 0;
}

}  // namespace corvanth
