#include "features/common/wheels/cornucopia_spin.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace corvanth {
namespace {

using End = CornucopiaSpin::End;

// A spin with its hooks recorded: the draws asked for, the money holds and the ends.
struct Recorded {
  int draws = 0;
  std::vector<bool> holds;
  std::vector<End> ends;
  CornucopiaSpin spin{{.send_draw = [this] { ++draws; },
                       .hold_money = [this](bool held) { holds.push_back(held); },
                       .ended = [this](End end) { ends.push_back(end); }}};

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

  bool HoldsMoney() const { return !holds.empty() && holds.back(); }
};

constexpr int kCells = 8;
constexpr int kDrawStep = CornucopiaSpin::kTurnsBeforeDraw * kCells;
constexpr int kFailStep = CornucopiaSpin::kTurnsBeforeFailing * kCells;

TEST(CornucopiaSpinTest, ADrawGoesOutOnceAfterSixTurnsAndThePointerStopsOnTheServersCell) {
  for (int winner = 1; winner <= kCells; ++winner) {
    Recorded r(kCells);
    ASSERT_TRUE(r.spin.Start());
    EXPECT_EQ(r.Run(kDrawStep), kDrawStep);
    EXPECT_EQ(r.draws, 1);
    EXPECT_TRUE(r.HoldsMoney());  // The payout waits for the show.

    r.spin.SetIndex(winner);
    r.spin.SetIndex(winner % kCells + 1);  // A second answer for the same draw is not taken.
    const int after = r.Run(kFailStep);
    EXPECT_GT(after, kCells) << winner;
    EXPECT_LE(after, 2 * kCells) << winner;
    EXPECT_EQ(r.spin.Cell(), winner);
    EXPECT_TRUE(r.spin.Landed());
    EXPECT_TRUE(r.ends.empty());  // The fly still runs.
    EXPECT_EQ(r.draws, 1);

    r.spin.Finish();
    EXPECT_EQ(r.ends, std::vector{End::kLanded});
    EXPECT_FALSE(r.HoldsMoney());
    EXPECT_FALSE(r.spin.Spinning());

    // The next spin starts from the cell where this one stopped, and draws once again.
    ASSERT_TRUE(r.spin.Start());
    r.spin.Advance();
    EXPECT_EQ(r.spin.Cell(), winner % kCells + 1);
  }
}

TEST(CornucopiaSpinTest, EveryWayASpinEndsOtherThanLandingGivesTheMoneyBackAtOnce) {
  struct Case {
    const char* what;
    int cells;
    int steps_before;  // Run before the event.
    std::function<void(Recorded&)> event;
    int draws;
  };
  const Case cases[] = {
      {"an index of 0", kCells, kDrawStep, [](Recorded& r) { r.spin.SetIndex(0); }, 1},
      {"an index past the cells", kCells, kDrawStep,
       [](Recorded& r) { r.spin.SetIndex(kCells + 1); }, 1},
      {"a negative index", kCells, kDrawStep, [](Recorded& r) { r.spin.SetIndex(-3); }, 1},
      {"no answer", kCells, kFailStep, [](Recorded&) {}, 1},
      {"a tab switch before the draw", kCells, 10, [](Recorded& r) { r.spin.Stop(); }, 0},
      {"a close while waiting", kCells, kDrawStep + 5, [](Recorded& r) { r.spin.Stop(); }, 1},
  };
  for (const Case& c : cases) {
    Recorded r(c.cells);
    ASSERT_TRUE(r.spin.Start()) << c.what;
    r.Run(c.steps_before);
    c.event(r);
    ASSERT_EQ(r.ends.size(), 1u) << c.what;
    EXPECT_NE(r.ends.front(), End::kLanded) << c.what;
    EXPECT_FALSE(r.HoldsMoney()) << c.what;
    EXPECT_FALSE(r.spin.Spinning()) << c.what;
    // Nothing more runs: no step, no late answer, no second end.
    EXPECT_FALSE(r.spin.AfterStep()) << c.what;
    r.spin.SetIndex(1);
    r.spin.Stop();
    EXPECT_EQ(r.ends.size(), 1u) << c.what;
    EXPECT_EQ(r.draws, c.draws) << c.what;
  }
}

TEST(CornucopiaSpinTest, AWheelWithNoCellsRefusesToSpinAndAsksForNoDraw) {
  Recorded r(0);
  EXPECT_FALSE(r.spin.Start());
  EXPECT_EQ(r.ends, std::vector{End::kFailed});
  EXPECT_FALSE(r.HoldsMoney());
  EXPECT_EQ(r.Run(kFailStep), 1);
  EXPECT_EQ(r.draws, 0);
  EXPECT_EQ(r.spin.Angle(), 0);
}

TEST(CornucopiaSpinTest, AResultBeforeTheDrawIsNotTaken) {
  Recorded r(kCells);
  ASSERT_TRUE(r.spin.Start());
  r.Run(3);
  r.spin.SetIndex(2);
  EXPECT_FALSE(r.spin.Winner());
  EXPECT_TRUE(r.ends.empty());
}

}  // namespace
}  // namespace corvanth
