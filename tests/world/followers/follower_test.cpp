/*
 * Puts a player with followers into a scene, steps the game clock and checks what the followers
 * do: where they stand, which sprite layers they carry, what they ask of the server and when they
 * appear or go. Most tests push an owner's enter message or set fields of a role's record, fetch
 * the follower from its Role, and then read its tile, layers or the messages sent. Followers move
 * by themselves as time passes, so tests about looks pin them first. Services are overridden or
 * listened to through tokens held in the test body.
 */
#include "base/text.h"
#include "engine/nodes/label.h"
#include "framework/constants/colors.h"
#include "framework/constants/frame_time.h"
#include "framework/constants/scene_obj_state.h"
#include "player/settings/setting_ctrl.h"
#include "player/settings/setting_data.h"
#include "protocol/base_vo.h"
#include "protocol/scene.h"
#include "support/scene_fixture.h"
#include "ui/render_unit.h"
#include "world/actors/actor_services.h"
#include "world/actors/character/flight.h"
#include "world/followers/follower_vo.h"
#include "world/followers/multi_mount_obj.h"
#include "world/followers/pet_obj.h"
#include "world/followers/shen_jiang_obj.h"
#include "world/followers/soul_boy_obj.h"
#include "world/followers/truck_obj.h"
#include "world/followers/xiao_gui_obj.h"
#include "world/objects/object_services.h"
#include "world/scene/hud_link.h"
#include "world/scene/object_factory.h"
#include "world/scene/stage_seams.h"

namespace corvanth {
namespace {

using Kind = SceneObjType;

// Each test starts inside the default scene with a hero, so a test may use Hero() and GetScene()
// at once and calls EnterScene again only to go elsewhere.
class FollowerTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    EnterScene();
  }

  // Builds the enter message of a player whose record calls for a pet, spirit, soul boy, imp and
  // cart together. A pet_id of 0 still brings a pet, and the cart needs both escort fields, so
  // both are set. The small pet is not among them: tests that want one set smallpet_using_id
  // afterwards.
  static SCVisibleObjEnterRole OwnerOfAll(int obj_id, TilePos tile) {
    SCVisibleObjEnterRole owner = PlayerAt(obj_id, tile);
    owner.pet_id = 0;
    owner.jingling_id = 15001;
    owner.jingling_name = "Glimmer";
    owner.soulboy_lt_id = owner.soulboy_lg_id = 1;
    owner.xiao_gui_id = 1;
    owner.husong_color = owner.husong_taskid = 3;
    return owner;
  }

  // The owner must already have this kind, since the pointer is dereferenced unchecked. Where
  // absence is a possible outcome, tests compare GetFollower with nullptr instead.
  static Follower& FollowerOf(Role& owner, Kind kind) {
    return dynamic_cast<Follower&>(*owner.GetFollower(kind));
  }

  // A layer without a node gives nullptr, and tests use that to tell that a part is not drawn. The
  // cast is unchecked, so ask only for layers that hold an AnimateSprite.
  static AnimateSprite* Layer(Follower& follower, int layer) {
    return static_cast<AnimateSprite*>(follower.GetModel().GetLayerNode(GRQ_SCENE_OBJ, layer));
  }

  // Every drop is the same item, so the object id is what tells two drops apart in the requests.
  void Drop(int obj_id, TilePos tile) {
    Push(SCVisibleObjEnterFalling{
        .obj_id = obj_id, .pos_x = tile.x, .pos_y = tile.y, .item_id = 28301});
  }
};

// Each kind has three zones around its owner: near, where it stands; middle, where it walks up;
// and far, where it is put near the owner in one step. A pet stands at up to 8 tiles, walks from 9
// to 25, and from 26 is placed 6 tiles away.
TEST_F(FollowerTest, EachKindStaysWalksOrTeleportsAtItsOwnDistances) {
  struct Case {
    Kind kind;
    // The first two are the last distances at which standing and walking still hold, so the test
    // probes each limit and one tile past it. The third is how far from the owner the follower
    // ends up, by walk or by teleport.
    int stays_within, teleports_beyond, stops_short;
    double speed_factor;
  };
  Push(OwnerOfAll(2, kMeadow));
  Role& owner = *GetScene().GetRoleByObjId(2);
  owner.SetRoleVoValue(&RoleVo::smallpet_using_id, 1);
  for (const Case& c :
       {Case{Kind::PetObj, 8, 25, 6, 1.1}, Case{Kind::SmallPetObj, 8, 20, 6, 1.15},
        Case{Kind::JingLingObj, 10, 30, 6, 1.25}, Case{Kind::TruckObj, 10, 15, 8, 1},
        Case{Kind::SoulBoyObj, 8, 30, 6, 1.2}, Case{Kind::XiaoGuiObj, 8, 25, 6, 1.1}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    Follower& follower = FollowerOf(owner, c.kind);
    // Standing first ends any walk left from the previous probe, so the result tells only whether
    // CheckMove starts one from the new tile.
    const auto walks_from = [&](int tiles) {
      follower.DoStand();
      follower.SetLogicPos({kMeadow.x - tiles, kMeadow.y});
      return follower.CheckMove();
    };
    const TilePos behind{kMeadow.x - c.stops_short, kMeadow.y};
    EXPECT_FALSE(walks_from(c.stays_within));
    // No walk starts here either, but for another reason than above: the follower has been moved
    // at once, which the next line confirms by its tile.
    EXPECT_FALSE(walks_from(c.teleports_beyond + 1));
    EXPECT_EQ(follower.GetLogicPos(), behind);
    EXPECT_TRUE(walks_from(c.teleports_beyond));
    // This probe comes last because its walk is let run to the end: the speed is read while it is
    // under way, and the tile once it is over. A pet goes from 9 tiles to 6, a cart from 11 to 8.
    EXPECT_TRUE(walks_from(c.stays_within + 1));
    EXPECT_NEAR(follower.GetMoveSpeed(), owner.GetMoveSpeed() * c.speed_factor, 0.01);
    ASSERT_TRUE(WaitFor([&] { return follower.IsStand(); }));
    EXPECT_EQ(follower.GetLogicPos(), behind);
  }
}

// The height shows up as the y position of the cart's main layer, so a change of mount can be
// checked without looking at the drawing.
TEST_F(FollowerTest, ACartSitsAsHighOnItsMountAsTheMountsRowSays) {
  Push(OwnerOfAll(2, kMeadow));
  Role& owner = *GetScene().GetRoleByObjId(2);
  owner.SetRoleVoValue(&RoleVo::fight_mount_used_old_image_id, 1);
  auto& cart = dynamic_cast<TruckObj&>(*owner.GetTruckObj());
  // The override below reads this by reference, so lift can change the answer for each probe
  // without installing another override.
  std::optional<int> won;
  const Token mounts =
      ObjectServices::Instance().daily_work_mount.Override([&](int) { return won; });
  const auto lift = [&](std::optional<int> mount) {
    won = mount;
    cart.UpdateMountResId();
    return Layer(cart, InnerLayerType::Main)->Position().y;
  };
  EXPECT_EQ(lift(std::nullopt), 26) << "the pack animal";
  EXPECT_EQ(lift(305), 26);
  EXPECT_EQ(lift(999), 0) << "a mount without a row";
}

TEST_F(FollowerTest, AFollowerPutAheadOfItsOwnerKeepsTheExactPointItWasPutOn) {
  Push(OwnerOfAll(2, kMeadow));
  Role& owner = *GetScene().GetRoleByObjId(2);
  Follower& imp = FollowerOf(owner, Kind::XiaoGuiObj);
  imp.DoStand();
  // The offset of 26 tiles is one more than an imp walks, so CheckMove places it instead. Six
  // tiles along the line (26, 3) is about (5.96, 0.69), which falls on the tile 6 and 1 away.
  imp.SetLogicPos({kMeadow.x - 26, kMeadow.y - 3});
  ASSERT_FALSE(imp.CheckMove());
  EXPECT_EQ(imp.GetLogicPos(), (TilePos{kMeadow.x - 6, kMeadow.y - 1}));
  EXPECT_EQ(imp.GetRealPos(), RenderUnit::LogicToWorld(imp.GetLogicPos()));

  // Six tiles short of the owner, it stays within eight of this tile; its own tile is not.
  owner.SetLogicPos({kMeadow.x + 2, kMeadow.y});
  // Measured from its tile the imp is now 8 and 1 away from the owner, about 8.06 tiles, and would
  // have to walk. Measured from the unrounded point it is 7.96 and 0.69 away, about 7.99, and may
  // stay. Rounding the kept point would make this fail.
  EXPECT_FALSE(imp.CheckMove());
  EXPECT_TRUE(imp.IsStand());
}

TEST_F(FollowerTest, ARidingSoulBoyStrikesFromTheSaddleAtEveryStage) {
  Hero().SetRoleVoValue(&RoleVo::soulboy_lt_id, 1);
  Hero().SetRoleVoValue(&RoleVo::soulboy_ls_id, 1);
  Follower& boy = FollowerOf(Hero(), Kind::SoulBoyObj);
  // Pinned, the boy neither wanders nor follows, so no walk of his own replaces the animation that
  // the test plays.
  boy.Pin();
  // In the saddle the attacks take a sheet name with a leading q, standing and moving one with a
  // leading m, and death keeps the plain name. The slash and underscore belong to the match:
  // "/qatk_" is not found in a path with "/qatk2_".
  const std::pair<std::string_view, std::string_view> forms[] = {
      {SceneObjState::Atk, "/qatk_"},   {SceneObjState::Atk2, "/qatk2_"},
      {SceneObjState::Atk3, "/qatk3_"}, {SceneObjState::Stand, "/mstand_"},
      {SceneObjState::Move, "/mrun_"},  {SceneObjState::Dead, "/dead_"}};
  for (const auto& [action, riding] : forms) {
    boy.PlayAnimation(action, FrameTime::Atk, 1);
    ASSERT_TRUE(Layer(boy, InnerLayerType::Main)) << action;
    EXPECT_THAT(Layer(boy, InnerLayerType::Main)->Path().sheet, testing::HasSubstr(riding));
  }
}

TEST_F(FollowerTest, ASoulBoysBowGoesBehindHimOnlyWhereTheWeaponSheetSaysSo) {
  struct Case {
    std::string_view action;
    int dir;
    bool in_front;
  };
  Hero().SetRoleVoValue(&RoleVo::soulboy_lt_id, 1);
  // This field gives him the bow; the one above gives him his figure.
  Hero().SetRoleVoValue(&RoleVo::soulboy_lg_id, 1);
  Follower& boy = FollowerOf(Hero(), Kind::SoulBoyObj);
  boy.Pin();
  // A dying boy is no listed action, so his bow stays in front even while he faces away.
  for (const Case& c : {Case{SceneObjState::Stand, GameMath::DirUp, false},
                        Case{SceneObjState::Move, GameMath::DirLeft, true},
                        Case{SceneObjState::Atk2, GameMath::DirDown, true},
                        Case{SceneObjState::Atk, GameMath::DirUp, false},
                        Case{SceneObjState::Dead, GameMath::DirUp, true}}) {
    SCOPED_TRACE(testing::Message() << c.action << " " << c.dir);
    boy.SetDirNumber(c.dir);
    boy.PlayAnimation(c.action, FrameTime::Atk, 1);
    // Exactly one of the two weapon layers may exist. The same boy goes through all the cases, so
    // a layer left over from the case before fails here as well.
    EXPECT_EQ(Layer(boy, InnerLayerType::WuqiUp) != nullptr, c.in_front);
    EXPECT_EQ(Layer(boy, InnerLayerType::WuqiDown) != nullptr, !c.in_front);
  }
}

TEST_F(FollowerTest, ASoulBoyOnAFlyingSwordAndHisSwordKeepTheStandingRolesPace) {
  struct Case {
    int mount;
    std::string_view action;
    // Frame intervals expected of the figure and of the mount under it; the two can differ within
    // one action.
    double body, mount_pace;
  };
  Hero().SetRoleVoValue(&RoleVo::soulboy_lt_id, 1);
  // The follower is fetched after the mount is set, so each case works with the object that the
  // owner has now. The written return type matters: without it the lambda would return a Follower
  // by value.
  const auto boy_on = [](int mount) -> Follower& {
    Hero().SetRoleVoValue(&RoleVo::soulboy_ls_id, mount);
    Follower& boy = FollowerOf(Hero(), Kind::SoulBoyObj);
    boy.Pin();
    return boy;
  };
  constexpr double kHalfStand = FrameTime::Stand / 2;
  // On the sword, mount 999, the standing figure keeps the interval it was given while the sword
  // takes RoleStand. In an attack the sword runs at half of Stand, whatever the figure does. Mount
  // 1 is the contrast: there both share one interval.
  for (const Case& c : {Case{999, SceneObjState::Stand, kHalfStand, FrameTime::RoleStand},
                        Case{999, SceneObjState::Move, FrameTime::Move, FrameTime::Move},
                        Case{999, SceneObjState::Atk2, FrameTime::Atk, kHalfStand},
                        Case{1, SceneObjState::Stand, kHalfStand, kHalfStand}}) {
    SCOPED_TRACE(testing::Message() << c.mount << " " << c.action);
    Follower& boy = boy_on(c.mount);
    boy.PlayAnimation(c.action, c.action == SceneObjState::Stand ? kHalfStand : c.body, 1);
    ASSERT_TRUE(Layer(boy, InnerLayerType::Mount));
    EXPECT_DOUBLE_EQ(Layer(boy, InnerLayerType::Main)->FrameInterval(), c.body);
    EXPECT_DOUBLE_EQ(Layer(boy, InnerLayerType::Mount)->FrameInterval(), c.mount_pace);
  }
  // Once he has stood on the sword, a turn on the spot plays his figure at that pace too.
  Follower& boy = boy_on(999);
  boy.PlayAnimation(SceneObjState::Move, FrameTime::Move);
  // The call above asked for the Move interval, yet after the refresh only the sword still has it.
  boy.RefreshAnimation();
  EXPECT_DOUBLE_EQ(Layer(boy, InnerLayerType::Main)->FrameInterval(), FrameTime::RoleStand);
  EXPECT_DOUBLE_EQ(Layer(boy, InnerLayerType::Mount)->FrameInterval(), FrameTime::Move);
}

// The wings hang as the shipped table says: walking, seated, or on a sword (placed as walking), and
// lean to the side the boy faces unless he stands still.
TEST_F(FollowerTest, ASoulBoysWingsSitAndLeanByHisMountAndHisFacing) {
  struct Case {
    int mount;
    std::string_view action;
    int dir;
    Vec2 offset;
    float lean;
  };
  Hero().SetRoleVoValue(&RoleVo::soulboy_lt_id, 1);
  Hero().SetRoleVoValue(&RoleVo::lingtong_wing_id, 1);
  using namespace GameMath;
  using State = std::string_view;
  const State stand = SceneObjState::Stand;
  const State move = SceneObjState::Move;
  // Facing left mirrors facing right: on foot (3, 0) with a lean of 5 becomes (-3, 0) with -5. A
  // seat lifts the wings, by 25 on mount 1 and by 38 on mount 998 when standing, while the sword
  // adds no height.
  for (const Case& c : {Case{0, move, DirRight, {3, 0}, 5}, Case{0, move, DirLeft, {-3, 0}, -5},
                        Case{0, stand, DirRight, {0, 0}, 0}, Case{1, stand, DirRight, {0, 25}, 3},
                        Case{1, move, DirLeft, {-2, 27}, -3}, Case{998, stand, DirDown, {0, 38}, 0},
                        Case{999, move, DirRight, {0, 0}, 0}}) {
    SCOPED_TRACE(testing::Message() << c.mount << " " << c.action << " " << c.dir);
    Hero().SetRoleVoValue(&RoleVo::soulboy_ls_id, c.mount);
    Follower& boy = FollowerOf(Hero(), Kind::SoulBoyObj);
    boy.Pin();
    boy.SetDirNumber(c.dir);
    boy.PlayAnimation(c.action, FrameTime::Move);
    const AnimateSprite* wings = Layer(boy, InnerLayerType::ChibangDown);
    ASSERT_NE(wings, nullptr);
    // Taken relative to the figure, because a mount may move the figure itself and only the wings'
    // own offset is under test.
    EXPECT_EQ(wings->Position() - Layer(boy, InnerLayerType::Main)->Position(), c.offset);
    EXPECT_FLOAT_EQ(wings->Rotation(), c.lean);
  }
}

TEST_F(FollowerTest, APetAndASpiritTakeOffAndLandWithTheirOwnersFlight) {
  Push(OwnerOfAll(2, kMeadow));
  Role& owner = *GetScene().GetRoleByObjId(2);
  const std::vector<Character*> fliers{&owner, owner.GetPetObj(), owner.GetJingLingObj()};
  // The loops below dereference every entry, so a missing pet or spirit has to end the test here.
  ASSERT_THAT(fliers, testing::Not(testing::Contains(nullptr)));
  // Only the owner is named in the message; the pet and the spirit have to take off because he
  // does.
  Push(SCObjMoveMode{.obj_id = 2, .move_mode = MOVE_MODE::MOVE_MODE_FLY});
  // The extra tenth of a second puts the check just past the end of the climb, and the same margin
  // serves the landing.
  Wait(COMMON_CONSTS::FLYING_UP_USE_TIME + 0.1);
  for (const Character* flier : fliers) EXPECT_TRUE(flier->GetIsFlying());
  Push(SCObjMoveMode{.obj_id = 2, .move_mode = MOVE_MODE::MOVE_MODE_NORMAL});
  Wait(COMMON_CONSTS::FLYING_DOWN_USE_TIME + 0.1);
  for (const Character* flier : fliers) EXPECT_FALSE(flier->GetIsFlying());
}

TEST_F(FollowerTest, AnIdlePetKeepsVisitingAllCornersButACartOrAPinnedOneStays) {
  Push(OwnerOfAll(2, kMeadow));
  Role& owner = *GetScene().GetRoleByObjId(2);
  FollowerOf(owner, Kind::SoulBoyObj).Pin();
  std::set<TilePos> rests;
  // The corners are drawn at random, so the pet gets 150 seconds to reach all four. Only tiles
  // where it stands are noted, since those it merely crosses would prove nothing.
  for (int second = 0; second < 150; ++second) {
    Wait(1);
    if (owner.GetPetObj()->IsStand()) rests.insert(owner.GetPetObj()->GetLogicPos());
  }
  for (const int dx : {-5, 5}) {
    for (const int dy : {-5, 5}) EXPECT_TRUE(rests.contains({kMeadow.x + dx, kMeadow.y + dy}));
  }
  // Followers start two tiles east of their owner. After the whole wait the cart and the pinned
  // boy must still be on that tile, though the pet has been wandering.
  const TilePos start{kMeadow.x + 2, kMeadow.y};
  EXPECT_EQ(owner.GetTruckObj()->GetLogicPos(), start);
  EXPECT_EQ(owner.GetSoulBoyObj()->GetLogicPos(), start);
}

TEST_F(FollowerTest, AFollowerThatDrawsTheCornerItStandsOnWandersNoMoreUntilAWalkEnds) {
  Push(OwnerOfAll(2, kMeadow));
  Role& owner = *GetScene().GetRoleByObjId(2);
  Follower& imp = FollowerOf(owner, Kind::XiaoGuiObj);
  const TilePos corner{kMeadow.x + 2, kMeadow.y + 2};
  // Looks every half second and gives up at the first step or change of tile: 4.5 seconds are nine
  // looks, 40 seconds are eighty.
  const auto stays_for = [&](double seconds) {
    const TilePos tile = imp.GetLogicPos();
    for (double still = 0; still < seconds; still += 0.5) {
      Wait(0.5);
      if (imp.GetLogicPos() != tile || !imp.IsStand()) return false;
    }
    return true;
  };
  // Put on a corner of its box, sooner or later it draws that corner for its wander.
  bool drew_its_own_corner = false;
  // The draw is random, so the imp is put back on the corner up to forty times. An imp that drew
  // another corner leaves within the 4.5 seconds, and the next try waits for it to stand again.
  for (int tries = 0; tries < 40 && !drew_its_own_corner; ++tries) {
    ASSERT_TRUE(WaitFor([&] { return imp.IsStand(); }, 10));
    imp.SetLogicPos(corner);
    drew_its_own_corner = stays_for(4.5);
  }
  ASSERT_TRUE(drew_its_own_corner);
  // Far longer than the probe above, to show that the hold lasts and was not just a long pause
  // between two wanders.
  EXPECT_TRUE(stays_for(40));

  // A walk after its owner ends, and with it the hold.
  owner.SetLogicPos({corner.x + 10, corner.y});
  // The owner is now 10 tiles off, past the 8 at which an imp stands but well within the 25 it
  // walks, so it walks and is not simply placed. That matters, as the end of a walk is what lifts
  // the hold.
  ASSERT_TRUE(WaitFor([&] { return imp.IsMove(); }, 1));
  ASSERT_TRUE(WaitFor([&] { return imp.IsStand(); }, 5));
  const TilePos behind = imp.GetLogicPos();
  EXPECT_TRUE(WaitFor([&] { return imp.GetLogicPos() != behind; }, 5));
}

TEST_F(FollowerTest, FollowersComeAndGoWithTheirOwnersRecordAndWithTheOwner) {
  // Lets the scene settle first, so that the node count taken next is a steady baseline for the
  // comparison at the end.
  Step(5);
  const int nodes = Node::LiveCount();
  Push(OwnerOfAll(2, kMeadow));
  Role& owner = *GetScene().GetRoleByObjId(2);
  // A pet its owner never named carries its kind's name in its own record.
  const auto& unnamed = static_cast<const PetObjVo&>(owner.GetPetObj()->GetVo());
  EXPECT_FALSE(unnamed.pet_name.empty());
  EXPECT_EQ(unnamed.pet_name, PetObj::GetPetNameById(0));
  // The colour stays at 3, so clearing the task alone must be enough to remove the cart.
  owner.SetRoleVoValue(&RoleVo::husong_taskid, 0);
  EXPECT_EQ(owner.GetTruckObj(), nullptr);
  owner.SetRoleVoValue(&RoleVo::pet_name, "Biscuit");
  Step(5);
  EXPECT_TRUE(Shows("Biscuit"));
  // The new name must not leave an old pet standing beside the renamed one.
  EXPECT_EQ(GetScene().Objects().OfKind(Kind::PetObj).size(), 1);
  Push(SCVisibleObjLeave{.obj_id = 2});
  Step(5);
  // Any node that a follower, name or mark left behind after its owner's departure would raise the
  // count.
  EXPECT_EQ(Node::LiveCount(), nodes);
}

// A dungeon's row keeps the spirit-like followers away, but carts and imps still come, and a cart
// always brings its owner's escort mark.
TEST_F(FollowerTest, ADungeonRowKeepsAwayOnlyTheKindsItNames) {
  constexpr int kJadeCavern = 912;  // Its row has pb_jingling 1.
  // Enters the scene anew and lists the kinds the owner got, in the order of the loop. The
  // expected lists below have to keep that order.
  const auto followers_in = [&](int scene_id) {
    EnterScene(scene_id, kMeadow);
    Push(OwnerOfAll(2, kMeadow));
    const Role& owner = *GetScene().GetRoleByObjId(2);
    std::vector<Kind> kinds;
    for (const Kind kind :
         {Kind::TruckObj, Kind::PetObj, Kind::SoulBoyObj, Kind::XiaoGuiObj, Kind::JingLingObj}) {
      if (owner.GetFollower(kind)) kinds.push_back(kind);
    }
    return kinds;
  };
  EXPECT_THAT(followers_in(kField),
              testing::ElementsAre(Kind::TruckObj, Kind::PetObj, Kind::SoulBoyObj, Kind::XiaoGuiObj,
                                   Kind::JingLingObj));
  EXPECT_THAT(followers_in(kJadeCavern), testing::ElementsAre(Kind::TruckObj, Kind::XiaoGuiObj));
  // The scene is still the cavern here, so the mark has come along with the cart into the dungeon.
  // Its 3 is the value OwnerOfAll gives both escort fields.
  EXPECT_TRUE(IsShown("hs_3"));
}

// A mirror image comes without followers, but the one-on-one arena lends it a soul boy.
TEST_F(FollowerTest, AShadowComesAloneButTheArenaLendsItASoulBoy) {
  constexpr int kArena = 8101;
  // The record asks for a pet, imp, cart and spirit just as OwnerOfAll does, so their absence can
  // only come from is_shadow. It sets no soul boy, which makes the ids found in the arena the
  // arena's own.
  const auto shadow_in = [&](int scene_id) -> Role& {
    EnterScene(scene_id, kMeadow);
    RoleVo vo;
    vo.obj_id = 2;
    vo.role_id = 2002;
    vo.pos_x = kMeadow.x;
    vo.pos_y = kMeadow.y;
    vo.is_shadow = 1;
    vo.pet_id = 0;
    vo.xiao_gui_id = 1;
    vo.husong_color = vo.husong_taskid = 3;
    vo.jingling_id = 15001;
    return *GetScene().Factory().CreateRole(vo);
  };
  const Role& in_field = shadow_in(kField);
  for (const Kind kind :
       {Kind::TruckObj, Kind::PetObj, Kind::SoulBoyObj, Kind::XiaoGuiObj, Kind::JingLingObj}) {
    EXPECT_EQ(in_field.GetFollower(kind), nullptr) << static_cast<int>(kind);
  }
  const Role& in_arena = shadow_in(kArena);
  EXPECT_NE(in_arena.GetFollower(Kind::SoulBoyObj), nullptr);
  EXPECT_EQ(in_arena.GetVo().soulboy_lt_id, 1);
  EXPECT_EQ(in_arena.GetVo().soulboy_lg_id, 1);
  EXPECT_EQ(in_arena.GetFollower(Kind::TruckObj), nullptr);
}

// A cart needs both a colour and a task; only the main role's own opens the escort's HUD icon.
TEST_F(FollowerTest, OnlyTheMainRolesOwnCartOpensTheEscortIcon) {
  int opened = 0;
  const Token icon = StageSeams::Instance().open_escort_icon.Provide([&] { ++opened; });
  Push(OwnerOfAll(2, kMeadow));
  // Without a cart on the other player the count of 0 below would prove nothing.
  EXPECT_NE(GetScene().GetRoleByObjId(2)->GetTruckObj(), nullptr);
  EXPECT_EQ(opened, 0);

  MainRole& me = GetScene().GetMainRole();
  me.SetRoleVoValue(&RoleVo::husong_color, 2);
  EXPECT_EQ(me.GetTruckObj(), nullptr);
  EXPECT_EQ(opened, 0);
  me.SetRoleVoValue(&RoleVo::husong_taskid, 7);
  EXPECT_NE(me.GetTruckObj(), nullptr);
  EXPECT_EQ(opened, 1);
}

TEST_F(FollowerTest, APetIsBackOnItsCloudAfterAFlight) {
  Hero().SetRoleVoValue(&RoleVo::pet_id, 2);
  Hero().SetRoleVoValue(&RoleVo::use_fly_img, 1);
  Follower& pet = FollowerOf(Hero(), Kind::PetObj);
  pet.StartFlyingUp();
  Wait(2);
  EXPECT_GT(pet.GetModel().GetHightOffest(), 200);
  pet.StartFlyingDown();
  Wait(2);
  // Landing has to bring back the height and scale that belong to the cloud, not those of a pet on
  // the ground.
  EXPECT_FLOAT_EQ(pet.GetModel().GetHightOffest(), 70);
  EXPECT_FLOAT_EQ(pet.GetModel().GetScale(), 1.1F);
}

TEST_F(FollowerTest, TheImpFetchesTheNearestDropThatThePlayerHasNotChosen) {
  // The tests in which an imp is to fetch something turn this pickup setting on before the drops
  // arrive.
  GlobalEventSystem::Fire(SettingEventType::GUAJI_SETTING_CHANGE,
                          GUAJI_SETTING_TYPE::GUAJI_PICKUP_OTHER, true);
  Hero().SetRoleVoValue(&RoleVo::xiao_gui_id, 1);
  auto& imp = dynamic_cast<XiaoGuiObj&>(*Hero().GetXiaoGuiObj());
  Drop(10, {kMeadow.x + 3, kMeadow.y});
  Drop(11, {kMeadow.x + 7, kMeadow.y});
  Wait(0.5);
  HudLink::SetTargetObj(GetScene().GetObjectByObjId(10));
  // Drop 10 is the nearer, at 3 tiles, but the player's choice takes it from the imp at once. That
  // leaves drop 11, at 7 tiles, as the one to be asked for.
  EXPECT_EQ(imp.GetTargetObj(), nullptr);

  ASSERT_TRUE(WaitFor([&] { return Sent().Count<CSPickItem>() > 0; }, 5));
  EXPECT_THAT(Sent().Last<CSPickItem>()->item_objid_list, testing::ElementsAre(11));
  // A drop picked up is still the imp's choice, for the main role to leave alone, until the imp
  // next looks round and finds it gone.
  Push(SCVisibleObjLeave{.obj_id = 11});
  EXPECT_EQ(imp.GetTargetObjId(), 11);
  // A little over the half second between two looks, so exactly the next look has passed.
  Wait(0.6);
  EXPECT_EQ(imp.GetTargetObjId(), COMMON_CONSTS::INVALID_OBJID);

  // Drop 10 still lies there and is free again, so the silence that follows is not for want of a
  // drop: neither the hero's imp of kind 2 nor the other player's imp of kind 1 may fetch it.
  HudLink::SetTargetObj(nullptr);
  Hero().SetRoleVoValue(&RoleVo::xiao_gui_id, 2);
  Push(OwnerOfAll(2, kMeadow));
  Sent().Clear();
  Wait(5);
  EXPECT_EQ(Sent().Count<CSPickItem>(), 0);
}

TEST_F(FollowerTest, TheImpAsksAgainForARefusedDropHalfASecondAfterEachArrival) {
  GlobalEventSystem::Fire(SettingEventType::GUAJI_SETTING_CHANGE,
                          GUAJI_SETTING_TYPE::GUAJI_PICKUP_OTHER, true);
  Hero().SetRoleVoValue(&RoleVo::xiao_gui_id, 1);
  Drop(10, {kMeadow.x + 3, kMeadow.y + 1});
  ASSERT_TRUE(WaitFor([&] { return Sent().Count<CSPickItem>() > 0; }, 5));
  // The server keeps the drop where it lies: the imp stands on it and asks again at each check,
  // the first of them a whole half second after it arrived.
  Sent().Clear();
  // Just short of the half second; the next wait reaches to 0.65 seconds, so together they bracket
  // the first check.
  Wait(0.45);
  EXPECT_EQ(Sent().Count<CSPickItem>(), 0);
  ASSERT_TRUE(WaitFor([&] { return Sent().Count<CSPickItem>() > 0; }, 0.2));
  Wait(1.6);
  // In 1.6 seconds fall three more checks after the one just seen, so asking for three leaves room
  // for one.
  EXPECT_GE(Sent().Count<CSPickItem>(), 3);
  EXPECT_THAT(Sent().Last<CSPickItem>()->item_objid_list, testing::ElementsAre(10));
}

TEST_F(FollowerTest, AnImpStoppedOnItsWayToADropWaitsThereUntilTheDropIsGone) {
  GlobalEventSystem::Fire(SettingEventType::GUAJI_SETTING_CHANGE,
                          GUAJI_SETTING_TYPE::GUAJI_PICKUP_OTHER, true);
  Hero().SetRoleVoValue(&RoleVo::xiao_gui_id, 1);
  auto& imp = dynamic_cast<XiaoGuiObj&>(*Hero().GetXiaoGuiObj());
  // Twelve tiles make the walk long enough to be broken off well before the drop.
  Drop(10, {kMeadow.x + 2, kMeadow.y + 12});
  ASSERT_TRUE(WaitFor([&] { return imp.GetTargetObjId() == 10 && imp.IsMove(); }, 3));
  Wait(0.1);
  imp.DoStand();
  Wait(0.05);
  const Vec2 stopped = imp.GetRealPos();
  // Several looks pass in this time. While the drop remains its choice, the imp neither walks on
  // nor wanders off, and it asks for nothing from afar.
  Wait(3);
  EXPECT_EQ(imp.GetRealPos(), stopped);
  EXPECT_EQ(Sent().Count<CSPickItem>(), 0);

  // With the drop gone it takes up following its owner again.
  Push(SCVisibleObjLeave{.obj_id = 10});
  EXPECT_TRUE(WaitFor([&] { return imp.GetRealPos() != stopped; }, 4.5));
}

TEST_F(FollowerTest, ASoulBoyShootsWithItsWingsAwayAndChatsToTheMainRole) {
  std::vector<int> effects;
  // Declared after the list that its handler writes to, and so destroyed before it.
  Scope scope;
  scope += ActorServices::Instance().effect_requested.Connect(
      [&](const EffectRequest& request) { effects.push_back(request.effect_id); });
  scope += ObjectServices::Instance().soul_boy_line.Override([] { return "Onwards!"; });
  // The boy takes his name from this look. The test sets no soulboy_lt_id: use_baby_id, set below,
  // is what brings him here.
  scope += ObjectServices::Instance().baby_look.Override([](int) { return BabyLook{2, "Peanut"}; });
  Hero().SetRoleVoValue(&RoleVo::lingtong_wing_id, 1);
  Hero().SetRoleVoValue(&RoleVo::use_baby_id, 0);
  Follower& boy = FollowerOf(Hero(), Kind::SoulBoyObj);
  EXPECT_EQ(boy.GetName(), "Peanut");
  EXPECT_TRUE(Layer(boy, InnerLayerType::ChibangDown));

  boy.DoAttack({.target = {kMeadow.x + 8, kMeadow.y}});
  // Checked before any time passes, so the effect has to be requested within DoAttack itself, and
  // only once.
  EXPECT_THAT(effects, testing::ElementsAre(3200));
  Wait(1.5);
  EXPECT_TRUE(boy.IsStand());
  // The attack is over after 1.5 seconds but the wings are still away; by 3.1 seconds they are
  // back. Their return runs on a time of its own, not on the end of the attack.
  EXPECT_FALSE(Layer(boy, InnerLayerType::ChibangDown));
  Wait(1.6);
  EXPECT_TRUE(Layer(boy, InnerLayerType::ChibangDown));
  EXPECT_TRUE(WaitFor([] { return Shows("Onwards!"); }, 61));
}

// A soul boy talks to the main role only: another player's keeps quiet, and a turn that falls in
// a cut-scene passes without a word.
TEST_F(FollowerTest, OnlyTheMainRolesSoulBoyChatsAndNotInACutScene) {
  int lines = 0;
  bool is_story = false;
  Scope scope;
  // Counts how often a line is asked for, so a turn that should pass in silence is caught even if
  // nothing would be drawn.
  scope += ObjectServices::Instance().soul_boy_line.Override([&] {
    ++lines;
    return std::string("Onwards!");
  });
  scope += ActorServices::Instance().is_story_playing.Override([&] { return is_story; });
  constexpr double kTwoTurns = 125;  // Each turn comes 30 to 60 s after the last.
  Push(OwnerOfAll(2, kMeadow));
  FollowerOf(*GetScene().GetRoleByObjId(2), Kind::SoulBoyObj);
  Wait(kTwoTurns);
  EXPECT_EQ(lines, 0) << "another player's soul boy chatted";

  is_story = true;
  Hero().SetRoleVoValue(&RoleVo::soulboy_lt_id, 1);
  FollowerOf(Hero(), Kind::SoulBoyObj);
  Wait(kTwoTurns);
  EXPECT_EQ(lines, 0) << "chatted in a cut-scene";
  EXPECT_FALSE(Shows("Onwards!"));
  is_story = false;
  EXPECT_TRUE(WaitFor([] { return Shows("Onwards!"); }, 61));
  // The turns missed during the cut-scene are not made up for: only one line was asked for.
  EXPECT_EQ(lines, 1);
}

// Hiding other players hides what follows them, all but their small pets.
TEST_F(FollowerTest, HiddenPlayersTakeTheirFollowersAlongButNotTheirSmallPets) {
  Push(OwnerOfAll(2, kMeadow));
  Role& owner = *GetScene().GetRoleByObjId(2);
  owner.SetRoleVoValue(&RoleVo::smallpet_using_id, 1);
  SettingCtrl::Instance().ChangeSetting({{SETTING_TYPE::SHIELD_OTHERS, true}});
  // If the owner himself were still visible, the checks on his followers would say nothing about
  // the setting.
  ASSERT_FALSE(owner.GetModel().IsVisible());
  for (const Kind kind :
       {Kind::PetObj, Kind::JingLingObj, Kind::SoulBoyObj, Kind::XiaoGuiObj, Kind::TruckObj}) {
    EXPECT_FALSE(FollowerOf(owner, kind).GetModel().IsVisible()) << static_cast<int>(kind);
  }
  EXPECT_TRUE(FollowerOf(owner, Kind::SmallPetObj).GetModel().IsVisible());
  // Nor is one hidden that the owner takes out while hidden, as a new pet is.
  owner.SetRoleVoValue(&RoleVo::smallpet_using_id, 2);
  // Changing this level while the owner is hidden brings out the new pet, which has to start
  // hidden.
  owner.SetRoleVoValue(&RoleVo::pet_zizhi_level, 3);
  EXPECT_TRUE(FollowerOf(owner, Kind::SmallPetObj).GetModel().IsVisible());
  EXPECT_FALSE(FollowerOf(owner, Kind::PetObj).GetModel().IsVisible());
}

// A pet's title shows only while titles are open in the settings and its owner's side wants it: a
// wish to show cannot open closed titles, and a wish to hide holds even while they are open.
TEST_F(FollowerTest, APetsTitleShowsOnlyWhileTitlesAreOpenAndWanted) {
  constexpr std::string_view kTitle = "title_2";
  Push(OwnerOfAll(2, kMeadow));
  Role& owner = *GetScene().GetRoleByObjId(2);
  // The title's node carries this id in its name, hence the 2 in kTitle.
  owner.SetRoleVoValue(&RoleVo::use_pet_titleid, 2);
  Follower& pet = FollowerOf(owner, Kind::PetObj);
  ASSERT_TRUE(IsShown(kTitle));
  pet.SetTitleLayerVisible(false);
  EXPECT_FALSE(IsShown(kTitle)) << "hidden although titles are open";
  pet.SetTitleLayerVisible(true);
  EXPECT_TRUE(IsShown(kTitle));
  SettingCtrl::Instance().ChangeSetting({{SETTING_TYPE::CLOSE_TITLE, true}});
  EXPECT_FALSE(IsShown(kTitle)) << "titles are closed";
  pet.SetTitleLayerVisible(true);
  EXPECT_FALSE(IsShown(kTitle)) << "the wish to show does not open closed titles";
}

TEST_F(FollowerTest, EveryKindIsDrawn) {
  // Two owners get a row each, eight tiles apart: the first with mounts, wings, halos and other
  // extras, the second plain, so one picture shows both looks.
  SCVisibleObjEnterRole decked = OwnerOfAll(2, {kMeadow.x - 16, kMeadow.y + 1});
  decked.pet_id = decked.use_fly_img = decked.use_halo_img = decked.use_fazhen_grade = 1;
  decked.pet_zizhi_level = 7;
  decked.soulboy_ls_id = decked.lingtong_wing_id = decked.jingling_halo_img = 1;
  decked.xiao_gui_id = 2;
  Push(decked);
  Push(OwnerOfAll(3, {kMeadow.x - 16, kMeadow.y - 7}));
  for (const int obj_id : {2, 3}) {
    Role& owner = *GetScene().GetRoleByObjId(obj_id);
    owner.SetRoleVoValue(&RoleVo::smallpet_name, Format("Pip %d", obj_id));
    owner.SetRoleVoValue(&RoleVo::smallpet_using_id, obj_id);
    owner.SetRoleVoValue(&RoleVo::use_pet_titleid, obj_id - 2);
    TilePos tile = owner.GetLogicPos();
    for (const Kind kind : {Kind::PetObj, Kind::SoulBoyObj, Kind::TruckObj, Kind::XiaoGuiObj,
                            Kind::JingLingObj, Kind::SmallPetObj}) {
      Follower& follower = FollowerOf(owner, kind);
      // From 16 tiles west the row runs to -12, -8 and -4, then +4, +8 and +12. The double step
      // before the imp keeps the tiles around the middle of the meadow free.
      tile.x += kind == Kind::XiaoGuiObj ? 8 : 4;
      // Pinned before it is placed, or a follower this far from its owner would walk back to him.
      follower.Pin();
      follower.SetLogicPos(tile);
      EXPECT_TRUE(Layer(follower, InnerLayerType::Main)) << static_cast<int>(kind);
    }
  }

  // A general and a shared mount have no owner's record to come from, so the factory makes them
  // from records filled in here.
  const auto general = std::make_shared<ShenJiangObjVo>();
  general->shenjiang_id = 1;
  general->shenjiang_name = "Warden";
  SceneObj* warden = GetScene().Factory().CreateClientObj(general, Kind::ShenJiangObj);
  warden->SetLogicPos({kMeadow.x + 17, kMeadow.y + 1});

  // The partner enters first because the mount's record refers to him by object id 4.
  Push(PlayerAt(4, kMeadow));
  const auto pair = std::make_shared<MultiMountObjVo>();
  pair->mount_res_id = 2;
  pair->partner_obj_id = 4;
  pair->partner_role_id = 2004;
  SceneObj* mount = GetScene().Factory().CreateClientObj(pair, Kind::MultiMountObj);
  mount->SetLogicPos({kMeadow.x + 17, kMeadow.y - 7});
  // Holds with no time passed: moving the mount moves its partner too.
  EXPECT_EQ(GetScene().GetRoleByObjId(4)->GetRealPos(), mount->GetRealPos());
  Wait(1);
  EXPECT_TRUE(Shows("Warden"));
  // A small pet's grade counts from 0, a step below its colour.
  for (const auto& [obj_id, grade] : {std::pair{2, 1}, std::pair{3, 3}}) {
    const auto* name = dynamic_cast<const Label*>(FindNode(Format("\"Pip %d\"", obj_id)));
    ASSERT_TRUE(name) << obj_id;
    // Owner 2's pet has grade 1 and so colour 2, owner 3's has grade 3 and so colour 4.
    EXPECT_EQ(name->Style().color, PET_COLOR3B[grade + 1]) << obj_id;
  }
  SaveShot("followers");
}

}  // namespace
}  // namespace corvanth
