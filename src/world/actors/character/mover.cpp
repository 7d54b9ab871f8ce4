#include "world/actors/character/mover.h"

#include "base/maths.h"
#include "world/actors/character.h"

namespace corvanth {
namespace {

constexpr double kSettleSeconds = 0.05;

}  // namespace

void Mover::Reset() {
  delay_end_move_time_ = 0;
  EndSpecial();
}

void Mover::Halt() {
  Reset();
  segment.Clear();
}

void Mover::EndSpecial() {
  is_special_move = false;
  special_speed = 0;
}

void Mover::Step(double distance) {
  owner_.SetRealPos(owner_.GetRealPos() + segment.Dir() * distance);
}

void Mover::Walk(double now, double elapsed) {
  if (delay_end_move_time_ > 0) {
    if (now < delay_end_move_time_) return;
    delay_end_move_time_ = 0;
    owner_.ChangeToCommonState();
    return owner_.OnMovePathEnd();
  }
  if (!segment.IsSet()) return;

  const double speed = owner_.GetMoveSpeed();
  const double step = elapsed * speed;
  const double overshoot = step - segment.Remaining();
  if (!segment.Advance(step)) return Step(step);
  FinishSegment(now, Ratio(overshoot, speed));
}

void Mover::FinishSegment(double now, double time_left) {
  EndSpecial();
  owner_.SetRealPos(segment.End());
  // Those who heard of the new tile may have stopped the walk or begun another.
  if (!segment.IsSet() || segment.Remaining() > 0) return;

  owner_.OnMoveDirEnd();
  if (owner_.MoveEnd()) {
    segment.Clear();
    delay_end_move_time_ = now + kSettleSeconds;
    return;
  }
  // A step would end at the segment's end for this frame; the rest of the frame goes into the
  // next segment instead. Dropped, it would walk a path of many short segments slower than the
  // walker's speed, losing pace at every corner.
  const double step = time_left * owner_.GetMoveSpeed();
  if (step < segment.Remaining()) {
    segment.Advance(step);
    Step(step);
  }
}

void Mover::Slide(double elapsed) {
  if (!is_special_move) return;
  const double step = elapsed * owner_.GetMoveSpeed();
  if (!segment.Advance(step)) return Step(step);

  Halt();
  owner_.SetRealPos(segment.End());
  owner_.EndChargeAction();
  if (const auto callback = special_move_end_callback) callback(owner_);
  owner_.OnSpecialMoveEnd();
}

}  // namespace corvanth
