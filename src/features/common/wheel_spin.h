#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "features/common/wheels/spin_pace.h"

namespace corvanth {

// A prize wheel as a step machine: the pointer moves one cell a step, faster and faster; the
// draw is asked for once, after six whole turns; once the server names the winning cell the
// pointer slows down and stops on it. A spin asks for one draw however late or often the answer
// comes. Drawing the pointer is the window's; this keeps the count and the rules. Cells count
// from 0, clockwise from straight up.
class WheelSpin {
 public:
  enum class End { kLanded, kFailed, kStopped };

  struct Hooks {
    std::function<void()> send_draw;
    // Every spin ends here exactly once, whichever way it ends.
    std::function<void(End end)> ended;
  };

  static constexpr double kFirstStep = SpinPace::kFirstStep;
  static constexpr double kShortestStep = SpinPace::kShortestStep;
  static constexpr double kSpeedUp = 1.5;  // Each step before the answer is this much shorter.
  static constexpr int kTurnsBeforeDraw = 6;
  static constexpr int kTurnsBeforeFailing = 100;

  // Each step before the answer is shorter by `speed_up`.
  explicit WheelSpin(Hooks hooks, double speed_up = kSpeedUp)
      : hooks_(std::move(hooks)), speed_up_(speed_up) {}

  // A new wheel: the pointer goes back to the first cell.
  void SetCells(int count);
  int Cells() const { return cells_; }
  // The pointer back on the first cell, while no spin runs.
  void ResetPointer();
  // The pointer set straight on a cell, while no spin runs: a wheel shown without its spin.
  void PlaceAt(int cell);

  // False, and the spin ends as failed, when the wheel has no cells or a spin runs already.
  bool Start();
  // Moves the pointer one cell on. The window turns it to Angle() over Duration(), then calls
  // AfterStep().
  void Advance();
  // True when another step is to run; false once the spin ended or the pointer stopped on the
  // winning cell (End::kLanded follows with Finish()).
  bool AfterStep();
  // The server's winning cell. One that names no cell ends the spin as failed; one that comes
  // while no spin runs is only kept, and one that comes before a running spin's draw is dropped.
  void SetResult(int cell);
  // The landed spin's show is over.
  void Finish();
  // The window went away: whatever runs ends now.
  void Stop();

  bool Spinning() const { return spinning_; }
  bool Landed() const { return landed_; }
  bool Drawn() const { return draw_.Sent(); }
  int Cell() const { return cell_; }
  std::optional<int> Result() const { return result_; }
  // Clockwise from straight up, in [0, 360).
  float Angle() const;
  double Duration() const { return pace_.Duration(); }
  int Steps() const { return steps_; }

 private:
  void EndSpin(End end);

  Hooks hooks_;
  double speed_up_;
  int cells_ = 0;
  int cell_ = 0;
  int steps_ = 0;
  SpinPace pace_;
  DrawOnce draw_;
  bool spinning_ = false;
  bool landed_ = false;
  std::optional<int> result_;
};

}  // namespace corvanth
