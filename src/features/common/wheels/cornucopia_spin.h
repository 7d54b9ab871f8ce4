#pragma once

#include <functional>
#include <optional>

#include "features/common/wheels/spin_pace.h"

namespace corvanth {

// The cornucopia's wheel as a step machine: the pointer moves one cell a step, faster and faster,
// the draw is asked for after six whole turns, and once the server names the winning cell the
// pointer slows down and stops on it. Drawing is the page's; this keeps the count and the rules.
class CornucopiaSpin {
 public:
  enum class End { kLanded, kFailed, kStopped };

  struct Hooks {
    std::function<void()> send_draw;
    // Holds back the money display while a payout may be on its way.
    std::function<void(bool held)> hold_money;
    // Every spin ends here exactly once, whichever way it ends.
    std::function<void(End end)> ended;
  };

  static constexpr double kFirstStep = SpinPace::kFirstStep;
  static constexpr double kShortestStep = SpinPace::kShortestStep;
  static constexpr double kSpeedUp = 2;  // Each step before the answer is half the last.
  static constexpr int kTurnsBeforeDraw = 6;
  static constexpr int kTurnsBeforeFailing = 100;

  explicit CornucopiaSpin(Hooks hooks) : hooks_(std::move(hooks)) {}

  // A new wheel: the pointer goes back to the first cell.
  void SetCells(int count);
  int Cells() const { return cells_; }

  // False, and the spin ends as failed, when the wheel has no cells.
  bool Start();
  // Moves the pointer one cell on. The page turns it to Angle() over Duration(), then calls
  // AfterStep().
  void Advance();
  // True when another step is to run; false once the spin ended or the pointer stopped on the
  // winning cell (End::kLanded follows with Finish()).
  bool AfterStep();
  // The server's winning cell. An index that names no cell ends the spin as failed.
  void SetIndex(int index);
  // The landed spin's show is over.
  void Finish();
  // The tab went away: whatever runs ends now.
  void Stop();

  bool Spinning() const { return spinning_; }
  bool Landed() const { return landed_; }
  int Cell() const { return cell_; }  // 1..n.
  std::optional<int> Winner() const { return winner_; }
  float Angle() const;
  double Duration() const { return pace_.Duration(); }
  int Steps() const { return steps_; }

 private:
  void EndSpin(End end);

  Hooks hooks_;
  int cells_ = 0;
  int cell_ = 1;
  int steps_ = 0;
  SpinPace pace_;
  DrawOnce draw_;
  bool spinning_ = false;
  bool landed_ = false;
  std::optional<int> winner_;
};

}  // namespace corvanth
