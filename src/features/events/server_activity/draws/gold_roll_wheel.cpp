#include "features/events/server_activity/draws/gold_roll_wheel.h"

namespace corvanth {

void GoldRollWheel::Start() {
  updata_count_ = 0;
  angel_.reset();
  pace_.Reset();
  spinning_ = true;
  roll_.Reset();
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
  roll_.At(updata_count_, kStepsBeforeRoll, send_roll_);
  if (!angel_ && updata_count_ >= kStepsBeforeFailing) {
    spinning_ = false;
    return After::kFailed;
  }
  if (angel_) {
    pace_.SlowDown();
    if (percent_ == *angel_ && updata_count_ > kSlots) {
      spinning_ = false;
      return After::kLanded;
    }
  } else {
    pace_.SpeedUp(kSpeedUp);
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
