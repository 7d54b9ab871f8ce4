#pragma once

#include <functional>
#include <optional>

#include "features/common/wheels/spin_pace.h"

namespace corvanth {

// The gold roll's wheel as a step machine: ten numbers on a ring, a pointer that speeds up, asks
// the server for the digit on its sixtieth step, slows down once the digit is known and stops on
// its number. The page turns its pointer; this keeps the count and the rules.
class GoldRollWheel {
 public:
  static constexpr int kSlots = 10;
  static constexpr double kFirstStep = SpinPace::kFirstStep;
  static constexpr double kShortestStep = SpinPace::kShortestStep;
  static constexpr double kSpeedUp = 1.5;
  static constexpr int kStepsBeforeRoll = kSlots * 6;
  static constexpr int kStepsBeforeFailing = kSlots * 100;
  static constexpr int kSlotDegrees = 360 / kSlots;
  static constexpr int kHalfSlot = kSlotDegrees / 2;

  enum class After { kNext, kLanded, kFailed };

  explicit GoldRollWheel(std::function<void()> send_roll) : send_roll_(std::move(send_roll)) {}

  // A new spin from wherever the pointer stands.
  void Start();
  // One step on: the pointer is to turn to Percent() over TurnTime().
  void Advance();
  // After a step's turn: sends the roll once per spin, then says what comes next.
  After AfterStep();
  // The rolled number; one outside 0 to 9 is ignored.
  void SetIndex(int number);

  // The angle at which the pointer stops for a number, clockwise from straight up.
  static int StopAngle(int number) { return number * kSlotDegrees + kHalfSlot; }

  bool Spinning() const { return spinning_; }
  bool RollSent() const { return roll_.Sent(); }
  bool HasTarget() const { return angel_.has_value(); }
  int Percent() const { return percent_; }
  double TurnTime() const { return pace_.Duration(); }
  int Steps() const { return updata_count_; }

 private:
  std::function<void()> send_roll_;
  int percent_ = 0;  // Degrees, a multiple of the half slot.
  SpinPace pace_;
  int updata_count_ = 0;
  std::optional<int> angel_;
  bool spinning_ = false;
  DrawOnce roll_;
};

}  // namespace corvanth
