#pragma once

#include <algorithm>

#include "base/geometry.h"

namespace corvanth {

// One straight stretch of a move, in world pixels.
class MoveSegment {
 public:
  // At least one pixel long, so that even a move to nowhere comes to an end.
  void Start(Vec2 from, Vec2 to) {
    end_ = to;
    dir_ = (to - from).Normalized();
    total_ = std::max(1.0F, Distance(from, to));
    passed_ = 0;
  }
  // The direction stays, as the way that was last travelled.
  void Clear() { total_ = passed_ = 0; }
  // Whether that reaches the end.
  bool Advance(double step) { return (passed_ += step) >= total_; }

  bool IsSet() const { return total_ > 0; }
  Vec2 End() const { return end_; }
  Vec2 Dir() const { return dir_; }
  double Total() const { return total_; }
  double Remaining() const { return std::max(0.0, total_ - passed_); }

 private:
  Vec2 end_;
  Vec2 dir_;
  double total_ = 0;
  double passed_ = 0;
};

}  // namespace corvanth
