#pragma once

#include <functional>
#include <optional>

#include "features/common/wheel_spin.h"

namespace corvanth {

// The cornucopia's wheel: a prize wheel whose cells count from 1, whose steps halve before the
// server names the winning cell, and which holds back the money display while a payout may be on
// its way. Drawing is the page's; the wheel keeps the count and the rules.
class CornucopiaSpin {
 public:
  using End = WheelSpin::End;

  struct Hooks {
    std::function<void()> send_draw;
    // Holds back the money display while a payout may be on its way.
    std::function<void(bool held)> hold_money;
    // Every spin ends here exactly once, whichever way it ends.
    std::function<void(End end)> ended;
  };

  static constexpr double kFirstStep = WheelSpin::kFirstStep;
  static constexpr double kShortestStep = WheelSpin::kShortestStep;
  static constexpr double kSpeedUp = 2;  // Each step before the answer is half the last.
  static constexpr int kTurnsBeforeDraw = WheelSpin::kTurnsBeforeDraw;
  static constexpr int kTurnsBeforeFailing = WheelSpin::kTurnsBeforeFailing;

  explicit CornucopiaSpin(Hooks hooks);

  // A new wheel: the pointer goes back to the first cell.
  void SetCells(int count) { wheel_.SetCells(count); }
  int Cells() const { return wheel_.Cells(); }

  // False, and the spin ends as failed, when the wheel has no cells.
  bool Start() { return wheel_.Start(); }
  // Moves the pointer one cell on. The page turns it to Angle() over Duration(), then calls
  // AfterStep().
  void Advance() { wheel_.Advance(); }
  // True when another step is to run; false once the spin ended or the pointer stopped on the
  // winning cell (End::kLanded follows with Finish()).
  bool AfterStep() { return wheel_.AfterStep(); }
  // The server's winning cell. An index that names no cell ends the spin as failed; one that
  // answers no draw of a running spin is dropped.
  void SetIndex(int index);
  // The landed spin's show is over.
  void Finish() { wheel_.Finish(); }
  // The tab went away: whatever runs ends now.
  void Stop() { wheel_.Stop(); }

  bool Spinning() const { return wheel_.Spinning(); }
  bool Landed() const { return wheel_.Landed(); }
  int Cell() const { return wheel_.Cell() + 1; }  // 1..n.
  std::optional<int> Winner() const;
  float Angle() const { return wheel_.Angle(); }
  double Duration() const { return wheel_.Duration(); }
  int Steps() const { return wheel_.Steps(); }

 private:
  WheelSpin wheel_;
};

}  // namespace corvanth
