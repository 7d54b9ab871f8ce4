#include "features/common/wheels/cornucopia_spin.h"

#include <algorithm>

namespace corvanth {
namespace {

constexpr float kFullTurn = 360.0F;

}  // namespace

void CornucopiaSpin::SetCells(int count) {
  Stop();
  cells_ = std::max(count, 0);
  cell_ = 1;
}

float CornucopiaSpin::Angle() const {
  if (cells_ <= 0) return 0;
  return static_cast<float>(cell_ - 1) * kFullTurn / static_cast<float>(cells_);
}

bool CornucopiaSpin::Start() {
  if (spinning_) return false;
  spinning_ = true;
  steps_ = 0;
  draw_.Reset();
  landed_ = false;
  winner_.reset();
  pace_.Reset();
  if (cells_ <= 0) {
    EndSpin(End::kFailed);
    return false;
  }
  return true;
}

void CornucopiaSpin::Advance() {
  if (!spinning_ || landed_) return;
  ++steps_;
  cell_ = cell_ % cells_ + 1;
}

bool CornucopiaSpin::AfterStep() {
  if (!spinning_ || landed_) return false;
  if (!winner_) {
    draw_.At(steps_, kTurnsBeforeDraw * cells_, [this] {
      hooks_.hold_money(true);
      hooks_.send_draw();
    });
  }
  if (!winner_ && steps_ >= kTurnsBeforeFailing * cells_) {
    EndSpin(End::kFailed);
    return false;
  }
  if (winner_) {
    pace_.SlowDown();
    if (cell_ == *winner_ && steps_ > cells_) {
      landed_ = true;
      return false;
    }
    return true;
  }
  pace_.SpeedUp(kSpeedUp);
  return true;
}

void CornucopiaSpin::SetIndex(int index) {
  // Only the answer to this spin's draw counts.
  if (!spinning_ || !draw_.Sent() || winner_) return;
  if (index < 1 || index > cells_) return EndSpin(End::kFailed);
  winner_ = index;
  steps_ = 0;
}

void CornucopiaSpin::Finish() {
  if (spinning_ && landed_) EndSpin(End::kLanded);
}

void CornucopiaSpin::Stop() {
  if (spinning_) EndSpin(End::kStopped);
}

void CornucopiaSpin::EndSpin(End end) {
  spinning_ = false;
  landed_ = false;
  hooks_.hold_money(false);
  hooks_.ended(end);
}

}  // namespace corvanth
