#include "features/common/wheel_spin.h"

#include <algorithm>

namespace corvanth {
namespace {

constexpr float kFullTurn = 360.0F;

}  // namespace

void WheelSpin::SetCells(int count) {
  Stop();
  cells_ = std::max(count, 0);
  cell_ = 0;
}

void WheelSpin::ResetPointer() {
  if (!spinning_) cell_ = 0;
}

void WheelSpin::PlaceAt(int cell) {
  if (!spinning_ && cell >= 0 && cell < cells_) cell_ = cell;
}

float WheelSpin::Angle() const {
  if (cells_ <= 0) return 0;
  return static_cast<float>(cell_) * kFullTurn / static_cast<float>(cells_);
}

bool WheelSpin::Start() {
  if (spinning_) return false;
  spinning_ = true;
  steps_ = 0;
  draw_.Reset();
  landed_ = false;
  result_.reset();
  pace_.Reset();
  if (cells_ <= 0) {
    EndSpin(End::kFailed);
    return false;
  }
  return true;
}

void WheelSpin::Advance() {
  if (!spinning_ || landed_) return;
  ++steps_;
  cell_ = (cell_ + 1) % cells_;
}

bool WheelSpin::AfterStep() {
  if (!spinning_ || landed_) return false;
  // The one draw of the spin: an answer resets the count, which may reach 6n again.
  draw_.At(steps_, kTurnsBeforeDraw * cells_, hooks_.send_draw);
  if (steps_ >= kTurnsBeforeFailing * cells_) {
    EndSpin(End::kFailed);
    return false;
  }
  if (!result_) {
    pace_.SpeedUp(speed_up_);
    return true;
  }
  pace_.SlowDown();
  if (cell_ == *result_ && steps_ > cells_) {
    landed_ = true;
    return false;
  }
  return true;
}

void WheelSpin::SetResult(int cell) {
  if (!spinning_ || !draw_.Sent() || result_) {
    // Not this spin's answer: kept while no spin runs, and moving nothing. The plain rule would
    // take any answer as the running spin's, so a late answer to a roll made without a spin
    // would stop this spin on that roll's prize before its own draw was even asked for.
    if (!spinning_) result_ = cell;
    return;
  }
  if (cell < 0 || cell >= cells_) return EndSpin(End::kFailed);
  result_ = cell;
  steps_ = 0;
}

void WheelSpin::Finish() {
  if (spinning_ && landed_) EndSpin(End::kLanded);
}

void WheelSpin::Stop() {
  if (spinning_) EndSpin(End::kStopped);
}

void WheelSpin::EndSpin(End end) {
  spinning_ = false;
  landed_ = false;
  hooks_.ended(end);
}

}  // namespace corvanth
