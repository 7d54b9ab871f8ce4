/*
 * Checks the hit-point bar by the pixels it draws. Two one-pixel images of plain colour are
 * stretched into track and fill, so the colour at a point tells which of them covers it.
 */
#include <gtest/gtest.h>

#include "support/engine_fixture.h"
#include "world/actors/boards/hp_board.h"

namespace corvanth {
namespace {

constexpr Color kTrack{0, 255, 0};
constexpr Color kFill{255, 0, 0};
constexpr Vec2 kAt{50, 50};  // The track reaches 34 points to either side, the fill 32.

class HpBoardTest : public EngineTest {
 protected:
  HpBoardTest() {
    WriteContent("track.png", Bitmap(1, 1, kTrack));
    WriteContent("fill.png", Bitmap(1, 1, kFill));
    board_.SetBgProgress("track.png");
    board_.SetProgress("fill.png");
    board_.SetPosition(kAt);
  }

  HpBoard& board_ = Screen().Add<HpBoard>();
};

TEST_F(HpBoardTest, TheFillReachesAsFarAcrossTheTrackAsTheHitPoints) {
  struct Case {
    double percent;
    float fill_ends_before;  // Points from the board's centre.
  };
  // The fill is 64 points wide and starts at -32, so it ends at -32 + 64 * percent / 100: 32, 0
  // and -16. The probes sit one point to either side of that end; even 33 is still on the track.
  for (const Case& each : {Case{100, 31}, Case{50, -1}, Case{25, -17}}) {
    board_.SetPercent(each.percent);
    EXPECT_EQ(PixelAt(kAt + Vec2{-30, 0}), kFill) << each.percent;
    EXPECT_EQ(PixelAt(kAt + Vec2{each.fill_ends_before, 0}), kFill) << each.percent;
    EXPECT_EQ(PixelAt(kAt + Vec2{each.fill_ends_before + 2, 0}), kTrack) << each.percent;
    EXPECT_EQ(PixelAt(kAt + Vec2{0, 4}), kTrack) << "above the fill, at " << each.percent;
  }
}

TEST_F(HpBoardTest, AnEmptyBarShowsOnlyItsTrackAndPercentsAreClamped) {
  // Clamping happens on the way in, so the getter gives back 0 for -20 and 100 for 180.
  board_.SetPercent(-20);
  EXPECT_EQ(board_.GetPercent(), 0);
  EXPECT_EQ(PixelAt(kAt + Vec2{-30, 0}), kTrack);
  board_.SetPercent(180);
  EXPECT_EQ(board_.GetPercent(), 100);
  EXPECT_EQ(PixelAt(kAt + Vec2{30, 0}), kFill);
}

}  // namespace
}  // namespace corvanth
