/*
 * Checks how the map helper answers questions about a line across the map, moves the camera and
 * keeps the ground and buildings near the view. Most tests write a small map file, enter it with
 * ChangeScene and then query the helper or look at the render groups. The map must be written
 * before the scene changes, and the view needs frames to fill.
 */
#include "world/scene/game_map_helper.h"

#include <gmock/gmock.h>

#include "engine/stage/game_scene.h"
#include "framework/framework_services.h"
#include "support/engine_fixture.h"
#include "support/expected_log.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

using JumpZone = GameMapHelper::JumpZone;
using ZoneEnd = GameMapHelper::ZoneEnd;

class GameMapHelperTest : public EngineTest {
 protected:
  GameMapHelperTest() { render_unit_.InitAsMainStage(); }

  // Along row 5: open ground, jump nodes 8-9, a gap 10-12, nodes 13-14, and a wall at 20-21.
  void EnterCourse() {
    // Tiles are 30 units wide, so this is 30 by 10 tiles. The jump rect runs from 9 to 13, but its
    // nodes reach one tile further at each end; where it crosses the block it becomes the gap.
    WriteContent("config/map/7.xml", R"(<map width="900" height="300" ground="grass">
        <zone kind="block" rect="10,0 12,9"/><zone kind="block" rect="20,0 21,9"/>
        <zone kind="jump" rect="9,5 13,5"/></map>)");
    helper_.ChangeScene(7);
  }

  static Vec2 At(int x) { return RenderUnit::LogicToWorld({x, 5}); }

  void LookAt(TilePos tile) {
    helper_.setViewCenterPoint(RenderUnit::LogicToWorld(tile));
    Step(2);
  }

  GameScene& World() { return render_unit_.GetCoreScene(); }

  FrameworkServices framework_;
  RenderUnit render_unit_;
  // Declared after render_unit_, which it is built from, so it is constructed later and destroyed
  // earlier.
  GameMapHelper helper_{render_unit_};
};

TEST_F(GameMapHelperTest, FindsTheTakeOffTheGapAndTheLanding) {
  EnterCourse();
  const auto find = [&](int from, int to, JumpZone zone, ZoneEnd which) {
    return helper_.GetJumpZonePosInLine(At(from), At(to), zone, which).value_or(Vec2(-1, 0)).x;
  };
  // Tile 8 starts at 240 and tile 10 at 300. The tolerance allows a hit up to about 5 units past
  // the edge.
  EXPECT_NEAR(find(2, 18, JumpZone::kNode, ZoneEnd::kFirst), 242.5, 2.6);
  EXPECT_NEAR(find(2, 18, JumpZone::kPath, ZoneEnd::kFirst), 302.5, 2.6);
  EXPECT_NEAR(find(2, 18, JumpZone::kNode, ZoneEnd::kLast), 297.5, 2.6);
  EXPECT_EQ(find(11, 14, JumpZone::kNode, ZoneEnd::kLast), At(14).x);
  EXPECT_EQ(find(9, 18, JumpZone::kNode, ZoneEnd::kFirst), At(9).x);
  EXPECT_EQ(find(0, 7, JumpZone::kNode, ZoneEnd::kLast), -1);

  EXPECT_EQ(helper_.GetNotJumpZoneInLine(At(2), At(18)), At(2));
  // From 9 the line crosses the gap and nothing is found, though it ends on open ground; from 13,
  // beyond the gap, the search reaches tile 15.
  EXPECT_FALSE(helper_.GetNotJumpZoneInLine(At(9), At(18)));
  EXPECT_FALSE(helper_.GetNotJumpZoneInLine(At(13), At(14)));
  EXPECT_EQ(RenderUnit::WorldToLogic(*helper_.GetNotJumpZoneInLine(At(13), At(18))).x, 15);
}

TEST_F(GameMapHelperTest, WalksJumpsAndChargesEndOnFreeGround) {
  EnterCourse();
  EXPECT_EQ(helper_.GetWalkEndLogicPosInLine({2, 5}, {18, 5}), Vec2(9, 5));
  EXPECT_EQ(helper_.GetWalkEndLogicPosInLine({2, 5}, {4.5, 5}), Vec2(5, 5));
  EXPECT_EQ(helper_.GetWalkEndLogicPosInLine({2, 5}, {2, 5}), Vec2(2, 5));

  EXPECT_EQ(helper_.GetRealLogicPosInJumpLine(At(5), At(21)).x, 19);
  EXPECT_EQ(helper_.GetRealLogicPosInJumpLine(At(5), At(-4)).x, 1);
  // Only the landing has to be free: this jump passes over the wall at 20-21 and ends in the last
  // column, 29.
  EXPECT_EQ(helper_.GetRealLogicPosInJumpLine(At(5), {1e9, 165}).x, 29);

  // The charge stops short of its target by the last argument: 555 - 85 = 470 lies in tile 15.
  // Next, 705 - 80 = 625 lies in the wall at 20, so the end moves on towards the target to 22. In
  // the last case 315 lies in the gap, which reaches the target, so there is no end.
  EXPECT_EQ(helper_.GetRealChongFengLogicPos(At(2), At(18), 85), (TilePos{15, 5}));
  EXPECT_EQ(helper_.GetRealChongFengLogicPos(At(2), At(23), 80), (TilePos{22, 5}));
  EXPECT_EQ(helper_.GetRealChongFengLogicPos(At(2), At(3), 80), (TilePos{2, 5}));
  EXPECT_FALSE(helper_.GetRealChongFengLogicPos(At(2), At(12), 60));
}

TEST_F(GameMapHelperTest, TheCameraNeedsAMapAndKeepsItsSettingsAcrossScenes) {
  int moves = 0;
  const Token listening = helper_.view_center_changed.Connect([&] { ++moves; });
  helper_.SetCameraScale(0.5);
  helper_.setViewCenterPoint({5, 5});
  EXPECT_EQ(helper_.GetCameraScale(), 1);
  EXPECT_TRUE(helper_.GetIsBlockZone({2, 5}));

  EnterCourse();
  // With only pos_y set the role has no place yet, so the reset must not move the camera or
  // signal.
  VoStore::MainRole().pos_y = 4;
  helper_.ResetViewCenterPoint();
  helper_.SetCameraScale(1);
  EXPECT_EQ(moves, 0);
  VoStore::MainRole().pos_x = 2;
  helper_.ResetViewCenterPoint();
  EXPECT_EQ(helper_.GetViewCenterPoint(), Vec2(75, 135 + COMMON_CONSTS::SCENE_CAMERA_OFFSET_Y));
  helper_.SetCameraScale(0.5);
  EXPECT_EQ(moves, 2);

  helper_.SetIsInnoreBlock(true);
  EnterCourse();
  EXPECT_EQ(World().CameraScale(), 0.5);
  // Both block zones span all ten rows and cut row 2, so this path exists only while blocks are
  // ignored.
  EXPECT_EQ(helper_.GetGameMap()->findPath({2, 2}, {25, 2}), 2);
}

TEST_F(GameMapHelperTest, AMissingMapIsLoggedAndLeavesNone) {
  EnterCourse();
  const ExpectedLog log("config/map/8.xml");
  helper_.ChangeScene(8);
  EXPECT_EQ(helper_.GetGameMap(), nullptr);
}

TEST_F(GameMapHelperTest, OnlyWhatIsNearTheViewIsKeptAndNothingOutlivesTheMap) {
  const Node& terrain = World().RenderGroup(GRQ_TERRAIN);
  const Node& objects = World().RenderGroup(GRQ_SCENE_OBJ);
  helper_.ChangeScene(101);
  EXPECT_FALSE(helper_.GetGameMap()->IsViewReady());
  LookAt({52, 52});
  EXPECT_TRUE(helper_.GetGameMap()->IsViewReady());
  SaveShot("town_square");

  LookAt({129, 0});
  EXPECT_EQ(World().VisibleRect().Right(), 3900);
  const Rect near = World().VisibleRect().Expanded(1024);
  for (const Node* group : {&terrain, &objects}) {
    EXPECT_FALSE(group->Children().empty());
    for (const auto& piece : group->Children())
      EXPECT_TRUE(piece->BoundsInParent().Intersects(near));
  }

  helper_.SetCameraScale(0.6F);
  LookAt({88, 62});
  SaveShot("town_zoomed_out");
  helper_.ReleaseAllMap();
  EXPECT_TRUE(terrain.Children().empty() && objects.Children().empty());
}

// A map narrower and lower than the screen is centred on it, and a camera held past an edge shows
// what lies beyond: the ground goes on there, two blocks deep, and no farther however far it zooms.
TEST_F(GameMapHelperTest, TheGroundGoesOnPastTheMapsEdges) {
  EnterCourse();  // 900 by 300.
  LookAt({15, 5});
  ASSERT_TRUE(helper_.GetGameMap()->IsViewReady());
  SaveShot("small_map");
  const Size screen = World().ContentSize();
  for (const Vec2 corner : {Vec2(2, 2), Vec2(screen.width - 2, screen.height - 2)}) {
    EXPECT_NE(PixelAt(corner), kBlack) << corner.x;
  }

  helper_.SetCameraScale(0.1F);
  LookAt({15, 5});
  const Node& terrain = World().RenderGroup(GRQ_TERRAIN);
  const Rect apron = Rect(0, 0, 900, 300).Expanded(1024);
  // With blocks of 512, the map needs 2 columns and 1 row; two more on each side make 6 by 5.
  EXPECT_EQ(terrain.Children().size(), 6U * 5U);  // Columns -2 to 3, rows -2 to 2.
  for (const auto& block : terrain.Children()) {
    EXPECT_TRUE(apron.Contains(block->BoundsInParent().Center()));
  }
}

TEST_F(GameMapHelperTest, ARealPictureWinsAndABuildingFadesWhileItHidesTheRole) {
  WriteContent("res/scene/101/front/pic0_0.jpg", Bitmap(512, 512, Color::Rgb(0x102030)));
  WriteContent("config/map/7.xml", R"(<map width="1400" height="800" ground="grass">
      <prop kind="pagoda" at="30,2"/></map>)");
  helper_.ChangeScene(7);
  LookAt({30, 10});
  EXPECT_EQ(PixelAt({100, 100}), Color::Rgb(0x102030));

  const Node& pagoda = *World().RenderGroup(GRQ_SCENE_OBJ).Children().front();
  // The order is the negated height of the tile's centre: row 2 gives 2 * 30 + 15 = 75.
  EXPECT_EQ(pagoda.ZOrder(), -75);
  Wait(1);
  EXPECT_LT(pagoda.Opacity(), 200);
  LookAt({30, 1});
  Wait(1);
  EXPECT_EQ(pagoda.Opacity(), 255);
}

}  // namespace
}  // namespace corvanth
