/*
 * Drives a spin by hand, with no window or timer: a step is an Advance followed by AfterStep,
 * which says whether to go on. The tests take a spin from Start through its draw request and the
 * answer given to SetResult. Landing is not yet the end: kLanded is reported once Finish is
 * called, while a failure needs no such call.
 */
#include "features/common/wheel_spin.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace corvanth {
namespace {

using End = WheelSpin::End;

constexpr int kCells = 8;
constexpr int kDrawStep = WheelSpin::kTurnsBeforeDraw * kCells;
constexpr int kFailStep = WheelSpin::kTurnsBeforeFailing * kCells;

// A spin with its hooks recorded: the draws asked for and the ends.
struct Recorded {
  int draws = 0;
  std::vector<End> ends;
  // The hooks hold this object's address, so a Recorded must stay where it was built. The records
  // are declared above the spin so that they exist before it.
  WheelSpin spin{
      {.send_draw = [this] { ++draws; }, .ended = [this](End end) { ends.push_back(end); }}};

  explicit Recorded(int cells) { spin.SetCells(cells); }

  // Runs steps until the machine stops asking for more, or `limit` steps have run.
  int Run(int limit) {
    int steps = 0;
    while (steps < limit) {
      spin.Advance();
      ++steps;
      if (!spin.AfterStep()) break;
    }
    return steps;
  }
};

TEST(WheelSpinTest, ASpinAsksForOneDrawWhateverWhenItsAnswerComes) {
  // Steps after the draw before the answer arrives; none: it never comes.
  const struct {
    // Counted from the draw, so kFailStep - kDrawStep - 2 answers two steps short of the failing
    // step and must still land.
    std::optional<int> answer_after;
    int cell;
    End end;
  } kCases[] = {
      {0, 3, End::kLanded},
      {1, 0, End::kLanded},
      {kDrawStep, 7, End::kLanded},
      {kFailStep - kDrawStep - 2, 5, End::kLanded},
      {5, kCells, End::kFailed},
      {5, -1, End::kFailed},
      {std::nullopt, 0, End::kFailed},
  };
  for (const auto& c : kCases) {
    Recorded r(kCells);
    ASSERT_TRUE(r.spin.Start());
    ASSERT_EQ(r.Run(kDrawStep), kDrawStep);
    ASSERT_EQ(r.draws, 1);
    if (c.answer_after) {
      if (*c.answer_after > 0) ASSERT_EQ(r.Run(*c.answer_after), *c.answer_after);
      r.spin.SetResult(c.cell);
      // For the bad cells 8 and -1 this second answer is a valid 1 or 0, so taking it would turn
      // the expected failure into a landing.
      r.spin.SetResult((c.cell + 1) % kCells);  // A second answer to one draw is not taken.
    }
    r.Run(kFailStep * 2);
    if (r.spin.Landed()) r.spin.Finish();
    EXPECT_EQ(r.draws, 1) << "cell " << c.cell;
    ASSERT_EQ(r.ends.size(), 1u) << "cell " << c.cell;
    EXPECT_EQ(r.ends.front(), c.end) << "cell " << c.cell;
    if (c.end == End::kLanded) EXPECT_EQ(r.spin.Cell(), c.cell);
    EXPECT_FALSE(r.spin.Spinning());
  }
}

TEST(WheelSpinTest, ThePointerSpeedsUpThenSlowsAndStopsOnTheServersCellWithinTwoTurns) {
  for (int cell = 0; cell < kCells; ++cell) {
    Recorded r(kCells);
    ASSERT_TRUE(r.spin.Start());
    std::vector<double> steps;
    for (int step = 0; step < kDrawStep; ++step) {
      // Read before Advance, so steps[k] is 0.5 / 1.5^k until the floor is reached.
      steps.push_back(r.spin.Duration());
      r.spin.Advance();
      ASSERT_TRUE(r.spin.AfterStep());
    }
    EXPECT_DOUBLE_EQ(steps[0], 0.5);
    EXPECT_NEAR(steps[1], 0.5 / 1.5, 1e-9);
    EXPECT_DOUBLE_EQ(steps[16], WheelSpin::kShortestStep) << "the floor from step 17 on";
    r.spin.SetResult(cell);
    const int after = r.Run(kFailStep);
    EXPECT_GT(after, kCells) << cell;
    EXPECT_LE(after, 2 * kCells) << cell;
    EXPECT_EQ(r.spin.Cell(), cell);
    EXPECT_FLOAT_EQ(r.spin.Angle(), static_cast<float>(cell) * 360 / kCells);
    EXPECT_TRUE(r.ends.empty()) << "the window's show of the prize still runs";
  }
}

TEST(WheelSpinTest, AnEmptyWheelRefusesBeforeSpinning) {
  Recorded r(0);
  EXPECT_FALSE(r.spin.Start());
  EXPECT_EQ(r.ends, std::vector<End>{End::kFailed});
  EXPECT_FALSE(r.spin.Spinning());
  r.Run(kFailStep);
  EXPECT_EQ(r.draws, 0);
}

TEST(WheelSpinTest, AnAnswerThatNoSpinAwaitsMovesNothingAndTheNextSpinForgetsIt) {
  Recorded r(kCells);
  // With no spin under way the answer is still kept as the result; Start then clears it.
  r.spin.SetResult(4);  // Ten rolls at once, or a skipped spin.
  EXPECT_EQ(r.spin.Result(), 4);
  ASSERT_TRUE(r.spin.Start());
  EXPECT_EQ(r.spin.Result(), std::nullopt);
  r.Run(kDrawStep - 1);
  r.spin.SetResult(2);  // Before this spin's draw: not its answer.
  EXPECT_EQ(r.spin.Result(), std::nullopt);
  // This one step reaches kDrawStep and asks for the draw. Of the two stops that follow, the
  // second must report no further end.
  r.Run(1);
  EXPECT_EQ(r.draws, 1);
  r.spin.Stop();
  r.spin.Stop();
  EXPECT_EQ(r.ends, std::vector<End>{End::kStopped});
}

}  // namespace
}  // namespace corvanth
