/*
 * Drives the player's own role through a real scene and judges it by what can be seen from
 * outside: the messages it sends to the server, its tile and state, its nodes, and the camera. A
 * test gives an order, lets game time pass by steps or waits, and then reads the results back.
 * Sent() keeps collecting until it is cleared, so a test that compares whole lists of messages
 * clears it between its parts. Service overrides and event bindings last as long as their tokens,
 * some of which are held in scope_ and some in a local variable.
 */
#include "base/format.h"
#include "base/status.h"
#include "engine/nodes/sprite.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/tables/config_manager.h"
#include "protocol/game_enum.h"
#include "ui/render_unit.h"
#include "world/actors/actor_fixture.h"
#include "world/actors/actor_services.h"
#include "world/actors/boards/name_board.h"
#include "world/actors/character/flight.h"
#include "world/actors/role/role_res_ids.h"

namespace corvanth {
namespace {

using namespace MOVE_MODE;
using testing::ElementsAre;

class MainRoleTest : public ActorTest {
 protected:
  // Lists the modes in the order they were sent since Sent() was last cleared. A plain jump gives
  // two entries, the take-off and MOVE_MODE_NORMAL at the landing.
  std::vector<int> MoveModes() {
    std::vector<int> modes;
    for (const auto& message : Sent().All<CSSetMoveMode>()) modes.push_back(message.move_mode);
    return modes;
  }

  // Fails if its feet ever touch a tile that cannot be walked on.
  void WalkTo(TilePos target) {
    ASSERT_TRUE(Hero().DoMoveOperate(target));
    // The condition doubles as a probe: the ground is checked at every poll on the way, not just
    // at the end. Blocked tiles are allowed during a jump, which is how the gap is crossed.
    EXPECT_TRUE(WaitFor([] {
      EXPECT_TRUE(Hero().IsJumping() ||
                  !HandleGameMapHandler().GetIsBlockZone(Hero().GetLogicPos()));
      return Hero().IsStand();
    }));
    EXPECT_EQ(Hero().GetLogicPos(), target);
  }

  // The riding cloud of the one flier in the scene.
  static const Node* FindCloud() {
    // The search starts at the top of the tree that holds the body, because the cloud need not be
    // below the body itself. Without a body there is no way up, and the result is null.
    const Node* root = Hero().GetModel().GetMainAnimate();
    while (root && root->Parent()) root = root->Parent();
    // A std::function, since the lambda calls itself and could not name itself through auto. A
    // node must have both the tag and the sprite type; one with the tag alone is passed over and
    // its children are searched.
    const std::function<const Node*(const Node&)> find = [&](const Node& node) -> const Node* {
      if (node.Tag() == InnerLayerType::JinDouYun && dynamic_cast<const AnimateSprite*>(&node)) {
        return &node;
      }
      for (const auto& child : node.Children()) {
        if (const Node* found = find(*child)) return found;
      }
      return nullptr;
    };
    const Node* figures = root ? root->ChildByTag(GRQ_SCENE_OBJ) : nullptr;
    return figures ? find(*figures) : nullptr;
  }
};

TEST_F(MainRoleTest, SetsOffAtOnceAndTellsTheServerEachLegAndTheStop) {
  int ends = 0;
  std::vector<TilePos> tiles;
  scope_ += GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_POS_CHANGE,
                                    [&](TilePos tile) { tiles.push_back(tile); });
  // A move to the tile it already stands on is refused, so this call must not count as a set-off.
  EXPECT_FALSE(Hero().DoMoveOperate(kHome));
  ASSERT_TRUE(Hero().DoMoveOperate({33, 20}, 0, [&] { ++ends; }));
  EXPECT_TRUE(Hero().IsMove());
  // The leg is announced before any time has passed: from x 30 to 33 is a distance of 3. The stop
  // is later reported as a move of distance 0 from the final tile.
  EXPECT_DOUBLE_EQ(Sent().Last<CSObjMove>()->distance, 3);

  ASSERT_TRUE(WaitUntilStanding(Hero()));
  EXPECT_THAT(tiles, ElementsAre(TilePos{31, 20}, TilePos{32, 20}, TilePos{33, 20}));
  EXPECT_EQ(Sent().Last<CSObjMove>()->distance, 0);
  EXPECT_EQ(Sent().Last<CSObjMove>()->pos_x, 33);
  EXPECT_EQ(ends, 1);
}

TEST_F(MainRoleTest, WalksRoundAWallAtAnEvenPace) {
  ASSERT_TRUE(Hero().DoMoveOperate({30, 33}));
  ASSERT_GT(Hero().GetPathPosList().size(), 1U);
  double length = 0;
  Vec2 corner = Hero().GetRealPos();
  for (const PathPoint& point : Hero().GetPathPosList()) {
    // The exchange hands back the previous corner while storing the new one, so the legs add up
    // and corner is left holding the last point, which the loop below waits for.
    length += Distance(std::exchange(corner, point.pos), point.pos);
  }
  int frames = 0;
  for (; Hero().GetRealPos() != corner && frames < 1000; ++frames) {
    ASSERT_FALSE(Hero().IsInBlock());
    Step();
  }
  // At an even pace the frames needed are the whole length divided by the length of one step,
  // rounded up. Time lost at a corner would raise the count. The limit of 1000 ends the loop
  // should the role never arrive.
  EXPECT_EQ(frames, std::ceil(length / kSpeed / Status::ElapseTime()));
}

TEST_F(MainRoleTest, CameraRestsInsideItsBoxAndThenHoldsTheRoleStill) {
  const auto on_screen = [] {
    return HandleRenderUnit().WorldToScreen(Hero().GetModel().GetPos());
  };
  const Vec2 center = HandleGameMapHandler().GetViewCenterPoint();
  WalkTo({31, 21});
  // One tile across and one up is still inside the box, so the camera has not moved and the role
  // now stands off the centre of the screen.
  EXPECT_EQ(HandleGameMapHandler().GetViewCenterPoint(), center);

  // Put across the field, it keeps its place off the centre.
  const Vec2 off_centre = on_screen();
  Hero().SetLogicPos({48, 30});
  Step();
  EXPECT_EQ(on_screen(), off_centre);

  ASSERT_TRUE(Hero().DoMoveOperate({46, 16}));
  // Half a second of walking brings the role to the edge of the box. Only from then on does the
  // camera move with it, so the spot must not be taken earlier.
  Wait(0.5);
  const Vec2 spot = on_screen();
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    ASSERT_EQ(on_screen(), spot) << "frame " << frame;
  }
}

TEST_F(MainRoleTest, JumpsTheGapFromAnySideAndWalksOn) {
  WalkTo({66, 20});
  EXPECT_THAT(MoveModes(), ElementsAre(MOVE_MODE_JUMP1, MOVE_MODE_NORMAL));
  // The reported speed changes its sign during the jump: it is below zero in the first report and
  // above zero in the last.
  EXPECT_LT(Sent().All<CSJumpProcessChange>().front().jump_aspeed, 0);
  EXPECT_GT(Sent().Last<CSJumpProcessChange>()->jump_aspeed, 0);

  for (const TilePos target : {TilePos{44, 36}, {58, 6}, {49, 20}, {55, 22}, {47, 12}, {56, 40}}) {
    SCOPED_TRACE(Format("to %d,%d", target.x, target.y));
    // Without this the list would still hold the pairs of the earlier walks, and the exact match
    // below would fail from the first target on.
    Sent().Clear();
    WalkTo(target);
    EXPECT_THAT(MoveModes(), ElementsAre(MOVE_MODE_JUMP1, MOVE_MODE_NORMAL));
  }
  // Gives the camera, which draws back in a jump, time to return to its full scale.
  Wait(1);
  EXPECT_EQ(HandleGameMapHandler().GetCameraScale(), 1);
}

TEST_F(MainRoleTest, PlansJumpsOnlyWhenTheCallerLeavesTheJumpFlagOut) {
  // Leaving the flag out is a third case, not a synonym for true or false. Either explicit value
  // gives a path with no take-off point, though the target lies beyond the gap.
  for (const bool flag : {true, false}) {
    SCOPED_TRACE(flag);
    ASSERT_TRUE(Hero().DoMoveOperate({66, 20}, 0, {}, false, flag));
    EXPECT_TRUE(std::ranges::none_of(Hero().GetPathPosList(), &PathPoint::is_start_jumpnode));
    // Drops the path, so that what the next order plans is not mixed with it.
    Hero().ClearPathInfo();
  }
  ASSERT_TRUE(Hero().DoMoveOperate({66, 20}));
  EXPECT_TRUE(std::ranges::any_of(Hero().GetPathPosList(), &PathPoint::is_start_jumpnode));
}

TEST_F(MainRoleTest, StopsAtTheBrinkWhenItCannotJump) {
  ASSERT_TRUE(Hero().DoMoveOperate({66, 20}));
  // The buff comes after the path was accepted, so the take-off is already planned when jumping
  // becomes impossible. The role has to end its walk before tile 50 instead of going on to 66.
  Hero().AddBuff(BUFF_TYPE::DINGSHEN);
  ASSERT_TRUE(WaitUntilStanding(Hero()));
  EXPECT_LT(Hero().GetLogicPos().x, 50);
}

TEST_F(MainRoleTest, JumpsTwiceAtMostAndKeepsAMoveForTheLanding) {
  // The presses come 0.2 seconds apart, all before the landing. The third finds both jumps used up
  // and sends nothing.
  for (int press = 0; press < 3; ++press) {
    Hero().JumpInDistance(5);
    Wait(0.2);
  }
  EXPECT_THAT(MoveModes(), ElementsAre(MOVE_MODE_JUMP1, MOVE_MODE_JUMP2));
  const auto jumps = Sent().All<CSSetMoveMode>();
  // The second jump carries the same parameter as the first, and the position sent at take-off is
  // the target, five tiles on, rather than the tile being left.
  EXPECT_EQ(jumps[0].move_mode_param, jumps[1].move_mode_param);
  EXPECT_EQ(jumps[0].pos_x, kHome.x + 5);

  // False here means "not now" rather than "dropped": the target is remembered and walked to after
  // the landing. The wait below therefore covers both the rest of the jump and that walk.
  EXPECT_FALSE(Hero().DoMoveOperate({30, 15}));
  ASSERT_TRUE(WaitUntilStanding(Hero()));
  EXPECT_EQ(Hero().GetLogicPos(), (TilePos{30, 15}));
}

// Aimed at the wall north of home, the button lands on the last free tile before it; with a cart
// in tow it only says why it cannot jump.
TEST_F(MainRoleTest, TheJumpButtonStopsShortOfAWallAndNeverLeavesACart) {
  // The direction has to be set before the jump that uses it. Seven tiles up from y 20 would be
  // 27, inside the wall, so the landing is moved back to 25.
  Hero().SetNextJumpMoveDir({0, 1}, GameMath::DirUp);
  Hero().JumpInDistance(7);
  // A copy, because the landing adds further messages and Last() would then give another one.
  const CSSetMoveMode take_off = *Sent().Last<CSSetMoveMode>();
  EXPECT_EQ((TilePos{take_off.pos_x, take_off.pos_y}), (TilePos{kHome.x, 25}));
  ASSERT_TRUE(WaitUntilStanding(Hero()));
  EXPECT_EQ(Hero().GetLogicPos(), (TilePos{kHome.x, 25}));

  Sent().Clear();
  // Both fields are set before the jump is tried. The refusal must leave no trace on the server's
  // side and show the player a message.
  Hero().GetVo().husong_color = 1;
  Hero().GetVo().husong_taskid = 1;
  Hero().JumpInDistance(5);
  EXPECT_TRUE(MoveModes().empty());
  EXPECT_FALSE(Hero().IsJumping());
  EXPECT_TRUE(Shows(Lang("Common", "CanNotJump")));
}

TEST_F(MainRoleTest, ANewcomerJumpsWhateverHoldsItWithoutAZoomButNeverOnceFallen) {
  // The override holds until the token goes out of scope, here for the whole test. Death is tried
  // first, as it is the one state that stops even a newcomer.
  const Token guide = ActorServices::Instance().is_new_player.Override([] { return true; });
  Hero().SetHp(0);
  ASSERT_TRUE(Hero().IsDead());
  Hero().JumpInDistance(5);
  EXPECT_TRUE(MoveModes().empty());
  EXPECT_FALSE(Hero().IsJumping());

  Hero().SetHp(1000);
  Hero().AddBuff(BUFF_TYPE::DINGSHEN);  // A walk would be refused.
  Hero().JumpInDistance(5);
  EXPECT_THAT(MoveModes(), ElementsAre(MOVE_MODE_JUMP1));
  Wait(0.3);
  // An ordinary jump has already drawn the camera back after 0.27 seconds, as the next test shows,
  // so at 0.3 a zoom would be visible here.
  EXPECT_EQ(HandleGameMapHandler().GetCameraScale(), 1);
}

TEST_F(MainRoleTest, ReportsAJumpInTheAirAndLandsWhereItTookOffForTheServerButAHopIsQuiet) {
  Hero().JumpInDistance(5);
  const CSSetMoveMode take_off = *Sent().Last<CSSetMoveMode>();
  // The checks fall 0.04, 0.06, 0.25 and 0.27 seconds after take-off. The first two lie on either
  // side of the first report, the last two on either side of the second. A change to one wait
  // shifts all those after it.
  Wait(0.04);
  EXPECT_TRUE(Sent().All<CSJumpProcessChange>().empty());
  Wait(0.02);
  EXPECT_EQ(Sent().All<CSJumpProcessChange>().size(), 1U) << "0.05 seconds after take-off";
  Wait(0.19);
  EXPECT_EQ(Sent().All<CSJumpProcessChange>().size(), 1U);
  Wait(0.02);
  EXPECT_EQ(Sent().All<CSJumpProcessChange>().size(), 2U) << "then every 0.2 seconds";
  EXPECT_LT(HandleGameMapHandler().GetCameraScale(), 1) << "the camera draws back in a jump";

  ASSERT_TRUE(WaitUntilStanding(Hero()));
  const CSSetMoveMode landing = *Sent().Last<CSSetMoveMode>();
  EXPECT_EQ(landing.move_mode, MOVE_MODE_NORMAL);
  EXPECT_EQ(landing.move_mode_param, 0);
  // This compares two messages, not two places on the ground. The take-off already names the tile
  // to be landed on, and the landing repeats it.
  EXPECT_EQ((TilePos{landing.pos_x, landing.pos_y}), (TilePos{take_off.pos_x, take_off.pos_y}));

  Sent().Clear();
  const Vec2 here = Hero().GetRealPos();
  // The flag makes this a hop. It is announced with parameter 3 and sends no reports on the way,
  // and although the point given is 40 points off, the role comes down where it was.
  Hero().JumpToPoint(here + Vec2{40, 0}, true);
  EXPECT_EQ(Sent().Last<CSSetMoveMode>()->move_mode_param, 3);
  Wait(0.5);
  EXPECT_TRUE(Sent().All<CSJumpProcessChange>().empty());
  ASSERT_TRUE(WaitUntilStanding(Hero()));
  EXPECT_EQ(Hero().GetRealPos(), here) << "a hop stays on the spot";
}

TEST_F(MainRoleTest, RefusesAChargeWhoseFirstFreeTileIsItsOwn) {
  // On the neighbouring tile the first free tile before the target is the one the role stands on.
  // There is nothing to run, so neither a request nor a charge may follow.
  const Monster& close = AddMonster(Beast(5, {kHome.x + 1, kHome.y}));
  EXPECT_FALSE(Hero().ReqChongfengToObj(close));
  EXPECT_FALSE(Sent().Last<CSChongfengReq>());
  EXPECT_FALSE(Hero().IsChongfenging());
}

TEST_F(MainRoleTest, HopsIntoTheSaddleWithoutBreakingItsWalk) {
  ASSERT_TRUE(Hero().DoMoveOperate({44, 20}));
  Wait(0.2);
  // The change of mount sets off the hop in the middle of the walk. The path must outlive it: the
  // speed stays the same, and after 0.7 seconds the role is riding on towards the same target.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::mount_appeid, 3);
  EXPECT_TRUE(Hero().IsJumping());
  EXPECT_EQ(Hero().GetMoveSpeed(), kSpeed);
  Wait(0.7);
  EXPECT_EQ(Playing(Hero(), InnerLayerType::Mount), "mount_3_run_1");
  ASSERT_TRUE(WaitUntilStanding(Hero()));
  EXPECT_EQ(Hero().GetLogicPos(), (TilePos{44, 20}));
}

// The mount is asked for on a half-second clock that runs while the role stands too.
TEST_F(MainRoleTest, AnAutomaticWalkAsksToMountAtTheNextTickOfItsClock) {
  std::vector<double> asks;
  scope_ += GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_WANTS_MOUNT,
                                    [&] { asks.push_back(Status::NowTime()); });
  ASSERT_TRUE(Hero().DoMoveOperate({45, 20}, 0, {}, true));
  ASSERT_TRUE(WaitFor([&] { return !asks.empty(); }));
  const double first_tick = asks.front();
  // Ends the walk, so that the tick half a second after the first one passes while the role
  // stands.
  Hero().ClearPathInfo();
  Hero().ChangeToCommonState();
  // At 0.6 seconds past the first tick the one at 0.5 is over, and the next is due at 1.0, about
  // 0.4 seconds after the second walk begins.
  ASSERT_TRUE(WaitFor([&] { return Status::NowTime() >= first_tick + 0.6; }));

  asks.clear();
  const double start = Status::NowTime();
  ASSERT_TRUE(Hero().DoMoveOperate({45, 20}, 0, {}, true));
  ASSERT_TRUE(WaitFor([&] { return !asks.empty(); }));
  // Asking at once would come before start + 0.3 and fail here. A clock restarted by the walk
  // would ask about 1.1 seconds after the first tick and fail the line below.
  EXPECT_GT(asks.front(), start + 0.3);
  EXPECT_NEAR(asks.front(), first_tick + 1, 0.05);
}

TEST_F(MainRoleTest, KeepsAMoveDuringAnAttackButNotWhenOtherwiseHeld) {
  {
    // The braces end the override, so the newcomer's rule no longer applies to the orders that
    // follow.
    const Token guide = ActorServices::Instance().is_new_player.Override([] { return true; });
    EXPECT_FALSE(Hero().DoMoveOperate({20, 20}));
  }
  Hero().AddBuff(BUFF_TYPE::XUANYUN);
  EXPECT_FALSE(Hero().CanDoAttack());
  EXPECT_FALSE(Hero().DoMoveOperate({20, 20}));
  Hero().RemoveAllBuff();

  ASSERT_TRUE(Hero().DoAttack({.skill_id = 111}));
  // The answer is false, as for the stunned role above, yet this order is kept. Only what happens
  // after the attack tells the two apart: the role starts to run by itself.
  EXPECT_FALSE(Hero().DoMoveOperate({35, 20}));
  ASSERT_TRUE(WaitFor([] { return !Hero().IsAtk(); }));
  EXPECT_EQ(Playing(Hero()), "role_1_run_1");
  // While the kept move is being carried out, another attack is refused, and the role still gets
  // to its target.
  EXPECT_FALSE(Hero().DoAttack({.skill_id = 111}));
  ASSERT_TRUE(WaitUntilStanding(Hero()));
  EXPECT_EQ(Hero().GetLogicPos(), (TilePos{35, 20}));
}

TEST_F(MainRoleTest, RunsOnlyTheLastEndCallbackEvenWhenCutShort) {
  std::string ended;
  Hero().DoMoveOperate({40, 20}, 0, [&] { ended += "first"; });
  Step(3);
  // The new order replaces the old one together with its callback, so "first" is never added. Its
  // last argument makes the walk an automatic one.
  Hero().DoMoveOperate(
      {20, 20}, 0, [&] { ended += "second"; }, true);
  Step(3);
  EXPECT_TRUE(Hero().IsAutoMove());
  // Stopping by hand counts as an end too: the callback runs, and the automatic mark is cleared.
  Hero().DoStand();
  Step(3);
  EXPECT_EQ(ended, "second");
  EXPECT_FALSE(Hero().IsAutoMove());
}

// A range that stops the path in the wall is dropped once, and what that finds is walked.
TEST_F(MainRoleTest, APathThatEndsInAWallIsAskedForOnceMoreWithoutItsRange) {
  const auto end_tile = [] { return RenderUnit::WorldToLogic(Hero().GetMoveEndRealPos()); };
  ASSERT_TRUE(HandleGameMapHandler().GetIsBlockZone({30, 27}));
  HandleGameMapHandler().SetIsInnoreBlock(true);  // Straight lines, as in flight.
  // The range is taken off the way from y 20: 29 - 2 gives 27, which is blocked, so the path is
  // asked for again with no range and ends at 29.
  ASSERT_TRUE(Hero().DoMoveOperate({30, 29}, 2));
  EXPECT_EQ(end_tile(), (TilePos{30, 29})) << "two short would have been (30, 27), in the wall";
  // One short of 27 is 26, also in the wall. The second request ends at 27, blocked as well, and
  // is walked all the same; there is no third.
  ASSERT_TRUE(Hero().DoMoveOperate({30, 27}, 1));
  EXPECT_EQ(end_tile(), (TilePos{30, 27})) << "the target itself is in the wall";
  // Here 25 - 2 gives 23, which is free, so the range is kept.
  ASSERT_TRUE(Hero().DoMoveOperate({30, 25}, 2));
  EXPECT_EQ(end_tile(), (TilePos{30, 23})) << "a range that ends on open ground stays";
  // The setting belongs to the map handler, not to the role, and has to be taken back before
  // ordinary paths are asked for again.
  HandleGameMapHandler().SetIsInnoreBlock(false);
}

TEST_F(MainRoleTest, WalksOutOfABlockAndNoticesSafeAndShadedGround) {
  // The role is put inside the wall. It must find a way out without leaving the map handler set to
  // ignore blocks, or later paths would run through walls.
  Hero().SetLogicPos({30, 26});
  ASSERT_TRUE(Hero().DoMoveOperate({30, 9}));
  EXPECT_FALSE(HandleGameMapHandler().GetIsIgnoreBlock());
  ASSERT_TRUE(WaitUntilStanding(Hero()));
  EXPECT_EQ(Hero().GetModel().GetOpacity(), 127);

  Hero().SetLogicPos({18, 20});
  // The opacity follows the tile at once, with no frame in between, while the notice about the
  // safe zone is given a few frames to appear or go.
  EXPECT_EQ(Hero().GetModel().GetOpacity(), 255);
  Step(3);
  EXPECT_TRUE(Shows("You are in a safe zone"));
  Hero().SetLogicPos(kHome);
  Step(3);
  EXPECT_FALSE(Shows("You are in a safe zone"));
}

TEST_F(MainRoleTest, ChargesOnTheServersWordOnly) {
  const Monster& target = AddMonster(Beast(5, {42, 20}));
  int dashes = 0;
  ASSERT_TRUE(Hero().ReqChongfengToObj(target, [&] { ++dashes; }));
  // One request may be open at a time. A second is refused until the first is answered or has run
  // out.
  EXPECT_FALSE(Hero().ReqChongfengToObj(target));
  // After 1.1 seconds the request has lapsed, so the server's word comes too late and moves
  // nobody. Its callback is lost with it, which is why dashes is 1 and not 2 at the end.
  Wait(1.1);
  Hero().ChongfengToXY({42, 20}, "atk");
  EXPECT_FALSE(Hero().IsChongfenging());

  ASSERT_TRUE(Hero().ReqChongfengToObj(target, [&] { ++dashes; }));
  EXPECT_EQ(Sent().Last<CSChongfengReq>()->target_obj_id, 5);
  Hero().ChongfengToXY({42, 20}, "atk");
  Wait(0.5);
  // The target stands on 42 and the dash ends two tiles short of it.
  EXPECT_EQ(Hero().GetLogicPos(), (TilePos{40, 20}));
  EXPECT_EQ(dashes, 1);
  EXPECT_EQ(Playing(Hero()), "role_1_stand_1");
}

TEST_F(MainRoleTest, ALandingAndARiseEachEndOneFrameAfterPassingTheirMark) {
  using namespace COMMON_CONSTS;
  const auto fly_while = [this](FLYING_PROCESS_TYPE phase,
                                const std::function<void()>& each_frame) {
    // The callback also runs on the frame that ends the phase, after the final values are set, so
    // it must cope with those. The limit of 600 frames keeps a phase that never ends from hanging
    // the test.
    for (int frame = 0; frame < 600 && Hero().GetFlyingProcess() == phase; ++frame) {
      Step();
      each_frame();
    }
  };
  // A landing from a few steps up, whose steps do not meet the ground exactly.
  Hero().StartFlyingUp();
  Step(3);
  Hero().StartFlyingDown();
  double lowest = FLYING_MAX_HEIGHT;
  float smallest_shadow = 1;
  fly_while(FLYING_PROCESS_TYPE::FLYING_DOWN, [&] {
    // Leaves out the frame that ends the landing: the height jumps back to 0 there, above the
    // lowest value, and the shadow's scale would be read after its reset.
    if (Hero().GetFlyingHeight() >= lowest) return;
    lowest = Hero().GetFlyingHeight();
    smallest_shadow = Hero().GetShadow()->Scale().x;
    // Below the ground the figure is drawn lower, but its shadow is never more than opaque.
    EXPECT_EQ(Hero().GetModel().GetHightOffest(), std::round(lowest));
    EXPECT_LE(Hero().GetShadow()->Opacity(), 255);
  });
  EXPECT_FALSE(Hero().GetIsFlying());
  // A value below zero proves that a step did go past the ground. Without it the checks inside the
  // loop would say nothing about that frame.
  EXPECT_LT(lowest, 0);
  EXPECT_LT(smallest_shadow, 1);
  EXPECT_EQ(Hero().GetShadow()->Scale().x, 1);
  EXPECT_EQ(Hero().GetShadow()->Opacity(), 255);
  EXPECT_EQ(Hero().GetModel().GetHightOffest(), 0);
  EXPECT_EQ(Hero().GetModel().GetScale(), 1);

  // A short landing first, so that the rise's steps do not meet full height exactly.
  Hero().StartFlyingUp();
  Step(2);
  Hero().StartFlyingDown();
  Step();
  Hero().StartFlyingUp();
  double highest = 0;
  fly_while(FLYING_PROCESS_TYPE::FLYING_UP, [&] {
    highest = std::max(highest, Hero().GetFlyingHeight());
    // The shadow never passes its full-height look, not even on the frame past the top.
    EXPECT_GE(Hero().GetShadow()->Opacity(), FLYING_SHADOW_MIN_OPACITY);
    EXPECT_LE(Hero().GetShadow()->Scale().x, FLYING_SHADOW_MAX_SCALE + 1e-6);
  });
  EXPECT_EQ(Hero().GetFlyingProcess(), FLYING_PROCESS_TYPE::FLYING_IN_MAX_HEIGHT);
  // For one frame the role is above full height; the next puts it at exactly that height and
  // changes the phase.
  EXPECT_GT(highest, FLYING_MAX_HEIGHT);
  EXPECT_EQ(Hero().GetFlyingHeight(), FLYING_MAX_HEIGHT);
}

TEST_F(MainRoleTest, AFliersCloudRidesHigherByItsMountsLift) {
  WriteContent("scripts/config/auto/scene_constants.json",
               Format(R"({"MountOffY": {"%d": 30}})", Hero().GetMountResId()));
  // The tables have to be read again after the file is written and before the flight starts.
  ConfigManager::Instance().ReloadAll();
  Hero().StartFlyingUp();
  Wait(COMMON_CONSTS::FLYING_UP_USE_TIME + 0.2);
  const Node* cloud = FindCloud();
  ASSERT_NE(cloud, nullptr);
  EXPECT_EQ(cloud->Position().y, Hero().GetModel().GetHightOffest() + 30);
}

TEST_F(MainRoleTest, FliesOverWallsAndLandsAsItWas) {
  Hero().StartFlyingUp();
  Wait(COMMON_CONSTS::FLYING_UP_USE_TIME + 0.2);
  EXPECT_EQ(Hero().GetFlyingProcess(), FLYING_PROCESS_TYPE::FLYING_IN_MAX_HEIGHT);
  EXPECT_EQ(Hero().GetModel().GetHightOffest(), COMMON_CONSTS::FLYING_MAX_HEIGHT);
  // The figure grows as the camera draws back, so the product of the two scales stays 1 and its
  // size on the screen does not change.
  EXPECT_NEAR(Hero().GetModel().GetScale() * HandleGameMapHandler().GetCameraScale(), 1, 0.001);
  SaveShot("flying");
  ASSERT_TRUE(Hero().DoMoveOperate({30, 33}));
  // The same target takes more than one point on foot, round the wall. In flight the path is a
  // single straight line.
  EXPECT_EQ(Hero().GetPathPosList().size(), 1U);
  ASSERT_TRUE(WaitUntilStanding(Hero()));

  Hero().StartFlyingDown();
  Wait(COMMON_CONSTS::FLYING_DOWN_USE_TIME + 0.2);
  EXPECT_FALSE(Hero().GetIsFlying());
  EXPECT_EQ(Hero().GetModel().GetScale(), 1);
  EXPECT_EQ(Hero().GetModel().GetHightOffest(), 0);
  EXPECT_LT(Hero().GetLocalZOrder(), 0);
  EXPECT_FALSE(HandleGameMapHandler().GetIsIgnoreBlock());
}

TEST_F(MainRoleTest, DiesAndRevivesWithItsRecord) {
  int deaths = 0;
  int revivals = 0;
  scope_ += GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_DEAD, [&] { ++deaths; });
  scope_ += GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_REALIVE, [&] { ++revivals; });
  // The record starts at 1000, so this leaves 600 and the next blow brings it to exactly 0, which
  // is death.
  Hero().DoHpChange({.real_blood = -400});
  EXPECT_EQ(RoleData::Vo().hp, 600);
  Hero().DoHpChange({.real_blood = -600});
  EXPECT_FALSE(Hero().DoMoveOperate({35, 20}));

  // Writing hit points into the record is enough to revive the role. The counts at the end show
  // that each event was raised once.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::hp, 1000);
  EXPECT_TRUE(Hero().DoMoveOperate({35, 20}));
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(revivals, 1);
}

TEST_F(MainRoleTest, AsksOnceWhereToHuntAfterStandingIdle) {
  int asked = 0;
  scope_ += ActorServices::Instance().idle_hunting_ground.Override([&] {
    ++asked;
    return HuntingGround{kField, kHome};
  });
  const auto stand = [](int frames) {
    // Update is called directly, with the clock standing still and no time elapsed, so it is the
    // number of calls that counts. Nothing is asked within 3000 calls, and just one question comes
    // within 4000.
    for (int i = 0; i < frames; ++i) Hero().Update(Status::NowTime(), 0);
  };
  stand(3000);
  EXPECT_EQ(asked, 0);
  stand(1000);
  EXPECT_EQ(asked, 1);
}

TEST_F(MainRoleTest, LeapsOutAndComesBackWhenTheSceneStays) {
  int requests = 0;
  Hero().JumpUpToFuBenSceneChange([&] { ++requests; });
  // A second leap during the first is ignored. Had its callback run as well, requests would be 11
  // or 10 instead of 1.
  Hero().JumpUpSceneChange([&] { requests += 10; });
  EXPECT_FALSE(Hero().CanDoMove());
  Wait(0.5);
  SaveShot("leap");
  // Nothing of the role stays on the empty spot: neither its name nor its ground shadow.
  EXPECT_FALSE(Hero().GetNameBoard()->IsShown());
  EXPECT_EQ(Hero().GetShadow()->Opacity(), 0);
  Wait(1.1);
  EXPECT_EQ(requests, 1);
  EXPECT_TRUE(Scene::Instance().GetRoleChangeSceneEff());

  // The scene has not changed, so 3.8 seconds after the start everything hidden for the leap must
  // be back: opacity, name board, shadow and the freedom to move.
  Wait(2.2);
  EXPECT_TRUE(Hero().CanDoMove());
  EXPECT_FALSE(Scene::Instance().GetRoleChangeSceneEff());
  EXPECT_EQ(Hero().GetModel().GetOpacity(), 255);
  EXPECT_TRUE(Hero().GetNameBoard()->IsShown());
  EXPECT_EQ(Hero().GetShadow()->Opacity(), 255);

  Hero().SetAttackMode(GameEnum::ATTACK_MODE_ALL);
  Hero().EnterFight(SceneObjType::Role);
  // With the attack mode and the fight set beforehand, the callback runs before the call returns;
  // no time passes until the check.
  Hero().JumpUpSceneChange([&] { ++requests; }, 101);
  EXPECT_EQ(requests, 2);
}

// A rider's mount waits on the ground, a size larger, in the leap's own group behind the body.
TEST_F(MainRoleTest, ARidersMountWaitsLargerBehindTheLeap) {
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::mount_appeid, 3);
  // Getting a mount sets off a hop of its own, which has to be over before the leap begins.
  Wait(1);
  Hero().JumpUpSceneChange([] {});
  Wait(0.2);
  const Node* mount =
      HandleRenderUnit().GetCoreScene().RenderGroup(GRQ_UI - 2).FindByName("leaping_mount");
  ASSERT_NE(mount, nullptr);
  EXPECT_FLOAT_EQ(mount->Scale().x, 1.2F);
  EXPECT_EQ(mount->ZOrder(), Hero().GetLocalZOrder() - 300);
}

// The stand-in that leaps wears what the body it hides wears: its own look, a transformation, or
// the bather's body in the hot spring.
TEST_F(MainRoleTest, TheLeapsStandInWearsTheLookOfTheBodyItHides) {
  const auto leap = [this] {
    Hero().JumpUpSceneChange([] {});
    const Node* body =
        HandleRenderUnit().GetCoreScene().RenderGroup(GRQ_SCENE_OBJ).FindByName("leaping_role");
    const AnimPath path = body ? static_cast<const AnimateSprite*>(body)->Path() : AnimPath{};
    Wait(3.5);
    return path;
  };
  const auto role_anim = [](int res_id) {
    return ResPath::GetRoleAnimPath(res_id, SceneObjState::Jump2,
                                    Hero().GetResDirNumAndFlipFlag().dir_number);
  };
  EXPECT_EQ(leap(), role_anim(ResIdsOf(Hero().GetVo()).body));

  // The mark is a set of bits, with the transformation's bit at the position given by its buff
  // type.
  Hero().SetBuffMark(0, 1U << BUFF_TYPE::BIAN_XING);
  Step();
  EXPECT_EQ(leap(), ResPath::GetMonsterAnimPath(124, SceneObjState::Jump2,
                                                Hero().GetResDirNumAndFlipFlag().dir_number));

  // The transformation is taken off first, so that only the scene can account for the next look.
  Hero().SetBuffMark(0, 0);
  WriteContent("scripts/config/scenes/scene_801.json", R"({"id": 801, "scene_type": 54})");
  EnterScene(801, kHome);
  Step(2);
  EXPECT_EQ(leap(), role_anim(500 + Hero().GetRoleBaseProf()));
}

// From the first town the new player's dungeon is always entered through the second portal, with
// the role standing in it, whatever portal the last entry used.
TEST_F(MainRoleTest, TheNewPlayersDungeonIsEnteredFromTheFirstTownThroughTheSecondPortal) {
  EnterScene(101, kHome);
  Step(2);
  // Stands for an earlier entry through the first portal. The entry below has to overwrite it with
  // 2.
  ActorServices::Instance().effect_index = 1;
  EXPECT_EQ(Hero().SpecialJumpUpSceneEffect(42), 42);
  Hero().JumpUpToFuBenSceneChange([] {});
  EXPECT_EQ(ActorServices::Instance().effect_index, 2);
  const Node& behind = HandleRenderUnit().GetCoreScene().RenderGroup(GRQ_UI - 3);
  ASSERT_EQ(behind.Children().size(), 1U);
  EXPECT_EQ(static_cast<const AnimateSprite&>(*behind.Children().front()).Path(),
            ResPath::GetEffectAnimPath(31002));
  const Node* body =
      HandleRenderUnit().GetCoreScene().RenderGroup(GRQ_UI - 2).FindByName("leaping_role");
  ASSERT_NE(body, nullptr);
  // The body is playing its standing animation, not the second jump that the leaps above use.
  EXPECT_EQ(static_cast<const AnimateSprite*>(body)->Path().name,
            ResPath::GetRoleAnimPath(ResIdsOf(Hero().GetVo()).body, SceneObjState::Stand,
                                     Hero().GetResDirNumAndFlipFlag().dir_number)
                .name);
}

TEST_F(MainRoleTest, ArrivesByDroppingOrByFlyingInUnseenByTheServer) {
  bool has_arrived = false;
  Hero().JumpDownToFuBenSceneChange([&] { has_arrived = true; });
  Wait(1.6);
  EXPECT_TRUE(has_arrived);
  EXPECT_EQ(ActorServices::Instance().effect_index, 0);

  Hero().JumpDownSceneChange({}, true);
  // Flying in starts off the map, at a negative x. The server must not hear of that place, so the
  // loop at the end checks the position in every move sent during the test.
  EXPECT_LT(Hero().GetLogicPos().x, 0);
  ASSERT_TRUE(WaitFor([] { return Hero().IsJumping(); }));
  ASSERT_TRUE(WaitFor([] { return Hero().CanDoAttack(); }));
  EXPECT_EQ(Hero().GetLogicPos(), kHome);
  for (const CSObjMove& move : Sent().All<CSObjMove>()) EXPECT_EQ(move.pos_x, kHome.x);
}

}  // namespace
}  // namespace corvanth
