/*
 * Checks the timing of a wheel's steps and the guard that sends its draw once, both without a
 * wheel: a pace is sped up and slowed by hand, and a guard is fed step counts.
 */
#include <gmock/gmock.h>

#include <vector>

#include "features/common/wheels/spin_pace.h"

namespace corvanth {
namespace {

TEST(SpinPaceTest, StepsShortenByTheFactorToTheFloorThenEaseOut) {
  struct Case {
    double factor;
    int steps_to_floor;  // Speed-ups before the shortest step is reached.
  };
  // 0.5 / 1.5^k reaches 0.001 after 16 steps; halving it does after 9.
  for (const Case c : {Case{1.5, 16}, Case{2, 9}}) {
    SpinPace pace;
    int steps = 0;
    while (pace.Duration() > SpinPace::kShortestStep) {
      pace.SpeedUp(c.factor);
      ++steps;
    }
    EXPECT_EQ(steps, c.steps_to_floor) << c.factor;
    pace.SpeedUp(c.factor);
    EXPECT_DOUBLE_EQ(pace.Duration(), SpinPace::kShortestStep) << "never below the floor";
  }
  // Slowing: doubled up to the limit, then 0.02 more a step.
  SpinPace pace;
  // Twenty halvings overshoot the 9 needed, so slowing starts from exactly 0.001. The seventh
  // slowing doubles 0.064 to 0.128; the next adds 0.02 instead, giving 0.148.
  for (int k = 0; k < 20; ++k) pace.SpeedUp(2);
  std::vector<double> slowing;
  for (int k = 0; k < 9; ++k) {
    pace.SlowDown();
    slowing.push_back(pace.Duration());
  }
  EXPECT_THAT(slowing, testing::ElementsAre(0.002, 0.004, 0.008, 0.016, 0.032, 0.064, 0.128,
                                            testing::DoubleEq(0.148), testing::DoubleEq(0.168)));
  pace.Reset();
  EXPECT_DOUBLE_EQ(pace.Duration(), SpinPace::kFirstStep);
}

TEST(SpinPaceTest, ADrawGoesOutOnceASpinAtItsMark) {
  int sent = 0;
  DrawOnce draw;
  const auto send = [&] { ++sent; };
  // The mark 48 turns up three times, and one send comes of it. Reset below arms the guard again.
  for (const int steps : {47, 48, 48, 0, 48, 49}) draw.At(steps, 48, send);
  EXPECT_EQ(sent, 1) << "the count coming round again sends nothing";
  EXPECT_TRUE(draw.Sent());
  draw.Reset();
  EXPECT_FALSE(draw.Sent());
  EXPECT_TRUE(draw.At(48, 48, send));
  EXPECT_EQ(sent, 2);
}

}  // namespace
}  // namespace corvanth
