#pragma once

#include <optional>

namespace corvanth {

// The walk of a single draw's highlight over one layer: from the start cell round the layer, m
// whole turns and on to the target, slow for the first three moves, fast in the middle and slowing
// for the last four. Cells are board numbers; the layer's first cell is `first`.
class LightTowerWalk {
 public:
  static constexpr double kFirstWait = 0.1;

  struct Move {
    int cell = 0;     // Board number the highlight moves to.
    double wait = 0;  // Before the next move, or the end.
  };

  LightTowerWalk(int start, int target, int first, int cells, int turns);

  // The next move; none once the highlight has reached the end.
  std::optional<Move> Next();
  int Target() const { return target_; }
  int Moves() const { return end_ - start_; }

 private:
  double WaitAt(int p) const;

  int start_;
  int target_;
  int first_;
  int cells_;
  int end_;
  int p_;
};

}  // namespace corvanth
