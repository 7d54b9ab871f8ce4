#pragma once

#include <algorithm>
#include <functional>

namespace corvanth {

// The pace that the game's prize wheels keep: every step before the winning cell is known is
// shorter by the wheel's factor, down to the shortest; once it is known each step is longer,
// doubled while short and then a little more each time, so the pointer eases onto the prize.
class SpinPace {
 public:
  static constexpr double kFirstStep = 0.5;
  static constexpr double kShortestStep = 0.001;
  static constexpr double kSlowStepLimit = 0.1;  // Below it a step doubles; above it grows by:
  static constexpr double kSlowing = 0.02;

  void Reset() { duration_ = kFirstStep; }
  void SpeedUp(double factor) { duration_ = std::max(duration_ / factor, kShortestStep); }
  void SlowDown() { duration_ = duration_ > kSlowStepLimit ? duration_ + kSlowing : duration_ * 2; }
  double Duration() const { return duration_; }

 private:
  double duration_ = kFirstStep;
};

// One draw a spin: asked for the first time the step count reaches its mark, and never again
// until the next spin, however often the count comes round.
class DrawOnce {
 public:
  void Reset() { sent_ = false; }
  // True when it sent the draw now.
  bool At(int steps, int mark, const std::function<void()>& send) {
    if (sent_ || steps != mark) return false;
    sent_ = true;
    if (send) send();
    return true;
  }
  bool Sent() const { return sent_; }

 private:
  bool sent_ = false;
};

}  // namespace corvanth
