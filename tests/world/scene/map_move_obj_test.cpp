/*
 * Steps single move records through chosen moments and reads back where they are. Each record
 * starts on tile (10, 20) at time kStart, and Update takes an absolute time, not the length of a
 * frame. The checks cover the least distance that moves a record, the end of a move and the points
 * on the way.
 */
#include "world/scene/map_move_obj.h"

#include <gtest/gtest.h>

#include <numbers>

namespace corvanth {
namespace {

constexpr double kStart = 100;

// At speed 250 a record covers 2.5 tiles a second, so five tiles take two seconds.
MapMoveObj Record(double distance, double speed = 250, double dir = 0) {
  return MapMoveObj(
      MapMoveVo{.pos_x = 10, .pos_y = 20, .move_speed = speed, .dir = dir, .distance = distance},
      kStart);
}

TEST(MapMoveObjTest, OnlyAMoveOfAHundredthOfATileOrMoreIsCarriedOn) {
  for (const auto& [distance, moves] : {std::pair{0.005, false}, {0.01, true}}) {
    MapMoveObj record = Record(distance);
    record.Update(kStart + 1);
    EXPECT_EQ(record.GetLogicPos().x > 10, moves) << distance;
  }
}

TEST(MapMoveObjTest, AMoveEndsOnItsDistanceWhateverTheFrames) {
  // The first two lists add up to 2 s, the second with an empty frame in it; the third leaps from
  // 1.99 s far past the end.
  for (const std::vector<double>& frames :
       {std::vector<double>{2}, {0.3, 0.3, 0, 0.7, 0.45, 0.25}, {1.99, 5}}) {
    MapMoveObj record = Record(5, 250, std::numbers::pi / 2);
    double now = kStart;
    for (const double frame : frames) record.Update(now += frame);
    EXPECT_NEAR(record.GetLogicPos().x, 10, 1e-5);
    EXPECT_NEAR(record.GetLogicPos().y, 25, 1e-5);
    record.Update(now + 3);
    EXPECT_NEAR(record.GetLogicPos().y, 25, 1e-5);
  }
}

// The server's word may come in the middle of a frame: the record moves only from then on, and it
// reports the point between tiles that it has reached.
TEST(MapMoveObjTest, ARecordMovesFromItsOwnStartAndStandsBetweenTiles) {
  MapMoveObj record = Record(5);
  record.Update(kStart);
  EXPECT_FLOAT_EQ(record.GetLogicPos().x, 10);
  record.Update(kStart + 0.1);
  EXPECT_FLOAT_EQ(record.GetLogicPos().x, 10.25F);
  EXPECT_EQ(record.GetTile(), (TilePos{10, 20}));
  record.Update(kStart + 0.5);
  EXPECT_FLOAT_EQ(record.GetLogicPos().x, 11.25F);
  EXPECT_EQ(record.GetTile(), (TilePos{11, 20}));
}

}  // namespace
}  // namespace corvanth
