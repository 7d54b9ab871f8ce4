/*
 * Plays whole journeys with the real client against a practice server and checks what the scene,
 * the bag and the screen then hold. Apart from the refusal test, which speaks the protocol through
 * a bare bot, the journeys begin with the "enter veteran" script. WalkTo and GoTo give an order
 * and then wait for it to finish, because client and server need several steps to agree. Scene and
 * bag are reached through singletons, so the tests read the same objects the client runs on.
 */
#include "app/script/driver.h"
#include "engine/nodes/sprite.h"
#include "framework/tables/scene_list.h"
#include "player/items/item_data.h"
#include "protocol/scene.h"
#include "support/practice_bot.h"
#include "support/scene_fixture.h"
#include "world/objects/gather.h"
#include "world/scene/map_loading.h"
#include "world/scene/target_selection.h"

namespace corvanth {
namespace {

constexpr int kTown = 101;
constexpr int kField = 102;
constexpr int kSunberryBush = 302;
// The dropitem command in the first test spells this id out, so the two must change together.
constexpr int kSunberries = 28302;
constexpr int kWeddingHall = 6120;
constexpr int kBanquetTable = 122;

// The real client in the practice server's world.
class WorldJourney : public PracticeTest {
 protected:
  static Scene& GetScene() { return Scene::Instance(); }
  static MainRole& Hero() { return GetScene().GetMainRole(); }
  static int64_t Sunberries() { return ItemData::Instance().GetItemNumInBagById(kSunberries); }

  // The id alone may match while the loading view still covers the new map, so both conditions are
  // awaited together.
  [[nodiscard]] bool Arrives(int scene_id) {
    return WaitFor(
        [&] { return GetScene().GetSceneId() == scene_id && !MapLoading::Instance().IsOpen(); });
  }

  void WalkTo(TilePos tile, int range = 0) {
    ASSERT_TRUE(Hero().DoMoveOperate(tile, range));
    ASSERT_TRUE(WaitFor([] { return !Hero().IsMove(); }));
  }

  void GoTo(int scene_id, std::string_view tile = "") {
    Play(Format("/gm toscene:%d %s", scene_id, tile));
    // Without these steps Arrives could pass on the old state when the hero already stands in
    // scene_id.
    Step(2);
    ASSERT_TRUE(Arrives(scene_id));
  }
};

TEST_F(WorldJourney, GathersAHerbPicksUpADropAndGoesThroughADoorAndBack) {
  Play("enter veteran");
  ASSERT_EQ(GetScene().GetSceneId(), kTown);
  WalkTo({104, 62}, 2);
  // Keeps the id and not the pointer, because the bush should be gone once gathered and is then
  // looked up again.
  const int bush = SelectMinDisGather(kSunberryBush)->GetObjId();
  GetDriver().Tap(ScreenPointOf(GetScene().GetObjectByObjId(bush)->GetLogicPos()) + Vec2{0, 20});
  Play("until GatherBar\nwait 0.8");
  SaveShot("gathering");
  Play("gone GatherBar");
  EXPECT_EQ(Sunberries(), 1);
  EXPECT_EQ(GetScene().GetObjectByObjId(bush), nullptr);

  Play("/gm dropitem:28302 3\nwait 1.5");
  // The same list is checked for emptiness after the pickup, so it has to follow the scene and not
  // be a snapshot. The three berries fall as one object, and with the one gathered they make 4 in
  // the bag.
  const ObjList<SceneObj> drops = GetScene().Objects().OfKind(SceneObjType::FallItem);
  ASSERT_EQ(drops.size(), 1);
  SaveShot("drop");
  (*drops.begin()).OnClick();
  Wait(1);
  EXPECT_EQ(Sunberries(), 4);
  EXPECT_TRUE(drops.empty());

  WalkTo({123, 46});
  ASSERT_TRUE(Arrives(kField));
  // Eight tiles short of the door the hero must still be in the field. Going on to {8, 64} returns
  // him to the town, on the very tile he left it by, and he must stay there.
  WalkTo({16, 64});
  EXPECT_EQ(GetScene().GetSceneId(), kField);
  WalkTo({8, 64});
  ASSERT_TRUE(Arrives(kTown));
  EXPECT_EQ(Hero().GetLogicPos(), (TilePos{123, 46}));
}

// The fields hold the two gathers whose rows float a tip over them, bobbing on its plate.
TEST_F(WorldJourney, TheFieldsPandaAndFairyFloatTheirTips) {
  Play("enter veteran");
  GoTo(kField, "43 60");
  for (const char* tip : {"Tap to win the panda over", "Tap to free the fairy"}) {
    SCOPED_TRACE(tip);
    ASSERT_TRUE(WaitFor([&] { return Shows(tip); }));
    const Node& words = *FindNode(Format("\"%s\"", tip));
    float lowest = words.BoundsOnScreen().y;
    float highest = lowest;
    // Twenty samples 0.1 apart follow the tip for two seconds, and the spread between the smallest
    // and largest y must exceed 10.
    for (int i = 0; i < 20; ++i) {
      Wait(0.1);
      lowest = std::min(lowest, words.BoundsOnScreen().y);
      highest = std::max(highest, words.BoundsOnScreen().y);
    }
    EXPECT_GT(highest - lowest, 10) << "it bobs";
  }
}

// At the wedding banquet each table is laid with one of the five feasts.
TEST_F(WorldJourney, TheWeddingHallsTablesAreLaidWithTheFeasts) {
  Play("enter veteran");
  GoTo(kWeddingHall, "40 24");
  int tables = 0;
  for (const Gather& gather : GetScene().Objects().OfKind<Gather>(SceneObjType::GatherObj)) {
    if (gather.GetVo().gather_id != kBanquetTable) continue;
    ++tables;
    // The cast gives null for a missing body as well as for one that is not a Sprite, and the
    // assertion stops the test before either is used.
    const auto* picture = dynamic_cast<const Sprite*>(gather.GetGatherBodySprite());
    ASSERT_NE(picture, nullptr);
    // The pattern admits gather_77 to gather_81, one picture for each feast.
    EXPECT_THAT(picture->PicturePath(),
                testing::MatchesRegex("res/xui/gather/gather_(7[7-9]|8[01])\\.png"));
  }
  EXPECT_EQ(tables, 3);
}

// Both stand in the UI's root: whether `over` is drawn after `under`.
bool IsDrawnOver(const Node& over, const Node& under) {
  if (over.ZOrder() != under.ZOrder()) return over.ZOrder() > under.ZOrder();
  // With equal z-orders the later child is drawn later, so meeting `under` first means that `over`
  // covers it. For children {under, over} the answer is true, for {over, under} false.
  for (const auto& child : over.Parent()->Children()) {
    if (child.get() == &under) return true;
    if (child.get() == &over) return false;
  }
  return false;
}

TEST_F(WorldJourney, AWindowOpenedBeforeTheGatheringCoversItsBar) {
  Play("enter veteran");
  WalkTo({104, 62}, 2);
  Play("route quintuple_exp\nuntil ActIvityHallView");
  // What the server says when the hero, already by the bush, begins to gather it.
  const int bush = SelectMinDisGather(kSunberryBush)->GetObjId();
  Push(SCStartGather{.role_obj_id = Hero().GetObjId(), .gather_obj_id = bush});
  Push(SCStartGatherTimer{.gather_time = 2000});
  // The bar opens after the hall and must still lie beneath it, so the order of opening alone does
  // not decide what is on top.
  Play("until GatherBar");
  const Node* hall = FindNode("ActIvityHallView");
  const Node* bar = FindNode("GatherBar");
  ASSERT_TRUE(hall && bar);
  EXPECT_TRUE(IsDrawnOver(*hall, *bar));
  SaveShot("gathering_under_the_hall");
}

TEST_F(WorldJourney, TheRoleIsFoundWhereItWasLeft) {
  Play("enter veteran");
  GoTo(kField, "40 32");
  // This differs from the arrival tile {40, 32}, so the last check tells a remembered position
  // from a mere return to the point of entry.
  WalkTo({45, 30});
  Wait(1);
  GoTo(801);  // A dungeon is no place to come back to.
  StartClient();
  Play("enter veteran");
  EXPECT_EQ(GetScene().GetSceneId(), kField);
  EXPECT_EQ(Hero().GetLogicPos(), (TilePos{45, 30}));
}

TEST_F(WorldJourney, TwoPlayersSeeEachOtherWalkAndLeave) {
  Play("enter veteran");
  const TilePos start = Hero().GetLogicPos();
  // Held by pointer so that the friend can leave in the middle of the test, when reset destroys
  // the bot.
  auto friend_bot = std::make_unique<PracticeBot>(Server(), "Lin");
  const int64_t friend_id = friend_bot->GetRole().role_id;
  // Four tiles in direction 0 should end at start.x + 4 with y unchanged.
  friend_bot->Send(CSObjMove{.dir = 0, .pos_x = start.x, .pos_y = start.y, .distance = 4});
  Wait(2);
  const Role* seen = GetScene().GetObjectByRoleId(friend_id);
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(seen->GetLogicPos(), (TilePos{start.x + 4, start.y}));

  WalkTo({start.x, start.y - 3});
  friend_bot->Wait();
  const auto roles = friend_bot->All<SCVisibleObjEnterRole>();
  const auto moves = friend_bot->All<SCObjMove>();
  EXPECT_TRUE(FindBy(roles, &SCVisibleObjEnterRole::role_id, Hero().GetRoleId()));
  const SCObjMove* move = FindBy(moves, &SCObjMove::obj_id, Hero().GetObjId());
  ASSERT_NE(move, nullptr);
  EXPECT_NEAR(move->distance, 3, 0.5);

  friend_bot.reset();
  EXPECT_TRUE(WaitFor([&] { return !GetScene().GetObjectByRoleId(friend_id); }, 5));
}

TEST_F(WorldJourney, TheServerRefusesWhatIsOutOfReach) {
  PracticeBot bot(Server(), "veteran");
  // Uses a gather the server has itself shown to the bot, so the id is a real one and only the
  // distance speaks against it.
  bot.Send(CSStartGatherReq{.gather_obj_id = bot.Last<SCVisibleObjEnterGather>()->obj_id});
  bot.Send(CSTransportReq{.transport_index = 1});
  EXPECT_EQ(bot.Count<SCStartGather>(), 0);
  // The one SCEnterScene comes from entering the world; a granted transport would add a second.
  EXPECT_EQ(bot.Count<SCEnterScene>(), 1);
}

TEST_F(WorldJourney, AHundredSceneChangesLeaveNothingBehind) {
  Play("enter veteran");
  // The crowd's small talk would change the chat strip's last lines between the counts.
  Play("/gm smalltalk:0");
  // The dungeon is empty and still, so its counts can be compared once the notices that scroll
  // across the top (the activities running on entry, each announced once) have passed.
  const auto counts_in_dungeon = [this] {
    GoTo(801);
    Wait(5);
    // An EXPECT, because gtest's fatal assertions cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(WaitFor([] { return !IsShown("rich_rolling"); }, 60));
    using enum Registration::Kind;
    return std::array{Node::LiveCount(),         Census::Count(kTimer),  Census::Count(kListener),
                      Census::Count(kCountDown), Census::Count(kRunObj), Census::Count(kOther)};
  };
  const auto round_trip = [this] {
    for (const int scene_id : {kField, kTown}) {
      Play(Format("/gm toscene:%d\n/gm dropitem:28301", scene_id));
      // Does not wait for Arrives, so the next change is ordered just ten steps and a tap after
      // this one.
      Step(10);
      GetDriver().Tap(ScreenPointOf(Hero().GetLogicPos()) + Vec2{90, 0});
    }
  };
  // The first trip comes before the baseline, so that whatever is made once and kept is in both
  // counts. The 50 trips after it make the hundred changes.
  round_trip();
  const auto before = counts_in_dungeon();
  for (int trip = 0; trip < 50; ++trip) round_trip();
  EXPECT_EQ(counts_in_dungeon(), before);
}

// In two halves of the scene list, so that each stays well within a minute under the sanitizers.
class EverySceneJourney : public WorldJourney, public testing::WithParamInterface<int> {};

TEST_P(EverySceneJourney, CanBeEnteredAndStoodIn) {
  constexpr int kHalves = 2;
  Play("enter veteran");
  const Table<SceneListTable> scenes;
  const auto size = static_cast<int>(scenes->rows.size());
  // Neighbouring halves share a bound, so no row is missed or entered twice. With 7 rows the
  // halves are 0 to 2 and 3 to 6.
  const int first = size * GetParam() / kHalves;
  const int end = size * (GetParam() + 1) / kHalves;
  int index = 0;
  for (const auto& [scene_id, row] : scenes->rows) {
    // The index advances for skipped rows too, since it counts places in the whole list.
    if (const int at = index++; at < first || at >= end) continue;
    SCOPED_TRACE(row.name);
    GoTo(scene_id);
    Wait(0.5);
    EXPECT_FALSE(Hero().IsInBlock());
    SaveShot(Format("scene_%d", scene_id));
  }
}

// The values must run from 0 to kHalves - 1, or some scenes are never entered.
INSTANTIATE_TEST_SUITE_P(Halves, EverySceneJourney, testing::Values(0, 1));

}  // namespace
}  // namespace corvanth
