#pragma once

#include <functional>

#include "world/actors/character/move_segment.h"

// The speed of a charge, in world pixels a second.
namespace corvanth::COMMON_CONSTS {

inline constexpr double CHONGFENG_SPEED = 1200;

}  // namespace corvanth::COMMON_CONSTS

namespace corvanth {

class Character;

// Carries a character along its segment: at a walk, or thrown there by a special move.
class Mover {
 public:
  explicit Mover(Character& owner) : owner_(owner) {}

  // A fresh walk: it ends any special move and any settling.
  void Reset();
  // Forgets the segment too.
  void Halt();
  void EndSpecial();
  void Walk(double now, double elapsed);
  void Slide(double elapsed);
  bool IsUnderWay() const { return segment.IsSet() || delay_end_move_time_ > 0; }

  MoveSegment segment;
  double move_speed = 10;    // World pixels a second.
  double special_speed = 0;  // Added to it.
  bool is_special_move = false;
  std::function<void(Character&)> special_move_end_callback;

 private:
  void Step(double distance);
  void FinishSegment(double now, double time_left);

  Character& owner_;
  double delay_end_move_time_ = 0;
};

}  // namespace corvanth
