#pragma once

#include <functional>

#include "base/token.h"

namespace corvanth {

// The roll of the lucky buy's wheel: a light runs round the eight places, one a step, for three
// laps, and stops on the prize in the fourth. While it runs the player cannot buy again.
class LuckyWheel {
 public:
  static constexpr int kPlaces = 8;
  static constexpr int kLaps = 4;
  static constexpr double kStepSeconds = 0.2;

  struct Hooks {
    std::function<void(int place)> show_only;  // Lights that place, from 1, and no other.
    std::function<void(bool usable)> set_buy_usable;
  };

  explicit LuckyWheel(Hooks hooks) : hooks_(std::move(hooks)) {}
  LuckyWheel(const LuckyWheel&) = delete;
  LuckyWheel& operator=(const LuckyWheel&) = delete;

  // Rolls to the place, from 1; a skipping player sees it lit at once. A place off the wheel is
  // no prize that it can show: nothing rolls, and a roll under way goes on.
  void SendTurningHandler(int target, bool skips);
  // Ends a roll under way, leaving the light where it is, and lets the player buy again.
  void Stop();
  bool IsRolling() const { return timer_.Active(); }

 private:
  void Tick();
  void DoingRoll();
  void CompleteRoll();

  Hooks hooks_;
  int target_ = 0;
  int step_ = 1;
  int lap_ = 1;
  Token timer_;
};

}  // namespace corvanth
