/*
 * Puts drops, gathers, figures, tombstones, NPCs and scenery into a running scene and checks what
 * the player would see, tap or read. An object comes in through the factory, by way of the Make
 * helpers, or through a pushed server message. Wait and Step then run the scene, and the checks
 * read the node tree, the shown words or a signal. Tests with rows of their own write the content
 * files and reload the tables before making an object.
 */
#include <algorithm>
#include <cmath>

#include "engine/nodes/sprite.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/tables/config_manager.h"
#include "framework/time_ctrl.h"
#include "player/task/task_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/common_struct.h"
#include "protocol/game_enum.h"
#include "protocol/scene.h"
#include "support/expected_log.h"
#include "support/node_looks.h"
#include "support/scene_fixture.h"
#include "world/actors/boards/name_board.h"
#include "world/objects/boss_stone_obj.h"
#include "world/objects/event_obj.h"
#include "world/objects/fall_item.h"
#include "world/objects/gather.h"
#include "world/objects/gather_move_obj.h"
#include "world/objects/npc.h"
#include "world/objects/object_services.h"
#include "world/scene/object_factory.h"

namespace corvanth {
namespace {

class WorldObjectTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    EnterScene();
  }

  static TilePos Near(int dx, int dy) { return {kMeadow.x + dx, kMeadow.y + dy}; }
  static ObjectServices& Services() { return ObjectServices::Instance(); }

  // The value object is taken by copy, and the tile given here replaces its position. The cast is
  // to a reference, so an object of another class than T throws std::bad_cast instead of yielding
  // null.
  template <typename T = SceneObj, typename Vo>
  static T& Make(SceneObjType type, Vo vo, TilePos tile) {
    vo.pos_x = tile.x;
    vo.pos_y = tile.y;
    return dynamic_cast<T&>(*GetScene().Factory().CreateClientObj(std::make_shared<Vo>(vo), type));
  }

  static Gather& MakeGather(int gather_id, TilePos tile, int param = 0) {
    return Make<Gather>(SceneObjType::GatherObj,
                        GatherVo{.gather_id = gather_id, .param = param, .param2 = "Crane Hall"},
                        tile);
  }

  // The second parameter picks the row of bubble lines: {103, 1} speaks from row 1, the guards'
  // row. With {103} alone the figure has no main animation.
  static EventObj& MakeFigure(std::vector<int> params, TilePos tile) {
    EventVo vo{.param_list = std::move(params)};
    vo.hp = vo.max_hp = 100;
    return Make<EventObj>(SceneObjType::EventObj, vo, tile);
  }

  // The return time is absolute and counted from the whole server second: at 1000.7 with 100
  // seconds it is 1100, which leaves 99.3 s and not 100.
  static BossStoneObj& MakeTombstone(int seconds, TilePos tile, int level = 40) {
    const auto back = static_cast<int64_t>(TimeCtrl::GetServerTime()) + seconds;
    return Make<BossStoneObj>(
        SceneObjType::BossStoneObj,
        BossStoneVo{.boss_name = "Emberfang", .boss_level = level, .live_time = back}, tile);
  }

  // Holds a test's overrides, providers and connections through its body. As a member of this
  // class it is destroyed before the SceneTest base.
  Scope scope_;
};

TEST_F(WorldObjectTest, ADropIsNamedOnceItHasLandedAndTakesTapsWithinThirtyPixels) {
  auto& drop = Make<FallItem>(SceneObjType::FallItem, FallItemVo{.item_id = 28301}, Near(3, -6));
  // The limit holds for each axis and includes 30: this point is about 42 away in a straight line
  // yet still counts, while 31 along x alone does not.
  EXPECT_TRUE(drop.IsClick(drop.GetRealPos() + Vec2{30, -30}));
  EXPECT_FALSE(drop.IsClick(drop.GetRealPos() + Vec2{31, 0}));
  const int nodes = Node::LiveCount();
  Wait(2.3);
  EXPECT_EQ(Node::LiveCount(), nodes + 2);
  const Node* name = FindNode(Format("\"%s\"", drop.GetName()));
  ASSERT_NE(name, nullptr);
  EXPECT_LT(name->ZOrder(), InnerLayerType::Name);  // Under the roles' name boards.
}

TEST_F(WorldObjectTest, UnknownIdsMakeHarmlessObjects) {
  EXPECT_EQ(
      Make<FallItem>(SceneObjType::FallItem, FallItemVo{.item_id = -4}, kMeadow).GetItemColor(), 0);
  // No expectation follows the next three calls: the check is that they cope with a gather without
  // a row.
  Gather& gather = MakeGather(99999, kMeadow);
  gather.SetGatherBodySprite(1);
  gather.UpdateSpriteFrame();
  gather.UpdateNameBoard();
  Make(SceneObjType::Npc, NpcVo{.npc_id = 99999}, kMeadow);
  Make(SceneObjType::Decoration, DecorationVo{.decoration_id = 99999}, kMeadow);
  EXPECT_FALSE(MakeFigure({103}, kMeadow).GetModel().GetMainAnimate());
  EventObj& stranger = MakeFigure({1, 2}, kMeadow);
  // Long enough for two tries at speaking, due by 10 s and by 25 s at the latest, so a missing
  // board is not just a late one.
  Wait(30);
  EXPECT_FALSE(stranger.GetNameBoard());
}

// The start message arrives before gather 7 exists, so the gather has to be looked up by its id
// when the timer message comes. The second round repeats this with a new object under the same id,
// which a pointer kept from the first would miss.
TEST_F(WorldObjectTest, TheGatheringFindsItsGatherWhenItsTimeComesNotWhenItStarts) {
  const auto enter = [this] {
    Push(SCVisibleObjEnterGather{.obj_id = 7, .pos_x = 42, .pos_y = 32, .gather_id = 102});
    return GetScene().GetObjectByObjId(7)->GetModel().GetLayerNode(GRQ_SCENE_OBJ,
                                                                   InnerLayerType::Main);
  };
  Push(SCStartGather{.role_obj_id = kMainObjId, .gather_obj_id = 7});
  const Node* body = enter();
  Push(SCStartGatherTimer{.gather_time = 2000});
  Wait(1);
  EXPECT_LT(body->Opacity(), 250);
  Push(SCVisibleObjLeave{.obj_id = 7});
  body = enter();
  Push(SCStartGatherTimer{.gather_time = 2000});
  Wait(1);
  EXPECT_LT(body->Opacity(), 250);
  Push(SCStopGather{.role_obj_id = kMainObjId});
  EXPECT_EQ(body->Opacity(), 255);
}

TEST_F(WorldObjectTest, AGatherFadesWhileGatheredAndItsFinaleOutlivesIt) {
  Push(SCVisibleObjEnterGather{.obj_id = 7, .pos_x = 42, .pos_y = 32, .gather_id = 102});
  const Node& body =
      *GetScene().GetObjectByObjId(7)->GetModel().GetLayerNode(GRQ_SCENE_OBJ, InnerLayerType::Main);
  Push(SCStartGather{.role_obj_id = kMainObjId, .gather_obj_id = 7});
  Push(SCStartGatherTimer{.gather_time = 2000});
  Wait(1.5);
  // A straight fade from 255 to 0 over the 2 s would stand near 64 here. About half is expected
  // instead, so the course of the fade matters too.
  EXPECT_NEAR(body.Opacity(), 127, 12);
  Push(SCStopGather{.role_obj_id = kMainObjId});
  EXPECT_EQ(body.Opacity(), 255);
  // The gather leaves here, so body is not read again. The particles appear only afterwards and
  // cannot depend on the object that left.
  Push(SCVisibleObjLeave{.obj_id = 7});
  EXPECT_FALSE(IsShown("particle"));
  Wait(1.5);
  EXPECT_TRUE(IsShown("particle"));
}

TEST_F(WorldObjectTest, OnlyAProsperousBonfireBurns) {
  scope_ += Services().bonfire_reward_range.Override([](int) { return 8; });
  // Counts the nodes that one new bonfire adds. Subtracting the two counts cancels what both
  // bonfires have in common and leaves the 13 nodes of the fire, which 3000 lights and 2999 does
  // not.
  const auto nodes_of = [](int prosperity) {
    const int before = Node::LiveCount();
    EXPECT_EQ(MakeGather(195, kMeadow, prosperity).GetName(), "【Crane Hall】·Guild Bonfire");
    return Node::LiveCount() - before;
  };
  EXPECT_EQ(nodes_of(3000) - nodes_of(2999), 13);
}

// A designer's text where a picture id belongs draws picture 1, rather than losing the gather.
TEST_F(WorldObjectTest, AGatherWhosePictureIsNoNumberDrawsTheFirstPicture) {
  WriteContent("scripts/config/auto_new/gather_auto.json", R"({"gather_list": {
      "5": {"id": 5, "name": "Herb", "show_name": "Herb", "resid": "herb"},
      "6": {"id": 6, "name": "Ore", "show_name": "Ore", "resid": "7"}}})");
  ConfigManager::Instance().ReloadAll();
  const auto picture_of = [](const Gather& gather) {
    const auto* sprite = dynamic_cast<const Sprite*>(gather.GetGatherBodySprite());
    return sprite ? sprite->PicturePath() : std::string();
  };
  {
    ExpectedLog fallback("Gather res_id == nil gather_id:5");
    Gather& herb = MakeGather(5, kMeadow);
    EXPECT_EQ(herb.GetName(), "Herb");
    EXPECT_EQ(picture_of(herb), ResPath::GetGather(1));
  }
  EXPECT_EQ(picture_of(MakeGather(6, Near(3, 0))), ResPath::GetGather(7));
}

// So do an NPC and a piece of scenery: their model is the first one, and the log says why.
TEST_F(WorldObjectTest, AnNpcOrSceneryWhoseModelIsNoNumberDrawsTheFirstModel) {
  WriteContent("scripts/config/auto_new/npc_auto.json", R"({"npc_list": {
      "5": {"id": 5, "show_name": "Ferryman", "resid": "ferry"},
      "6": {"id": 6, "show_name": "Smith", "resid": "12"}}})");
  // Here the key is the decoration's id, and the field called id is its model: decoration 6 draws
  // model 3, while decoration 5, whose model is a word, falls back to 1.
  WriteContent("scripts/config/auto/decoration.json", R"({
      "5": {"id": "willow", "name": "Willow"},
      "6": {"id": "3", "name": "Camp Fire"}})");
  ConfigManager::Instance().ReloadAll();
  const auto model_of = [](const SceneObj& object) {
    const AnimateSprite* body = object.GetModel().GetMainAnimate();
    return body ? body->Path() : AnimPath{};
  };
  const auto npc_model = [](int res_id) {
    return ResPath::GetNpcAnimPath(res_id, SceneObjState::Stand, GameMath::DirDown);
  };
  {
    ExpectedLog npc_fallback("Npc res_id == nil npc_id:5");
    ExpectedLog scenery_fallback("decoration_config resid == nil decoration_id:5");
    EXPECT_EQ(model_of(Make(SceneObjType::Npc, NpcVo{.npc_id = 5}, kMeadow)), npc_model(1));
    EXPECT_EQ(
        model_of(Make(SceneObjType::Decoration, DecorationVo{.decoration_id = 5}, Near(2, 0))),
        ResPath::GetDecorationAnimPath(1));
  }
  EXPECT_EQ(model_of(Make(SceneObjType::Npc, NpcVo{.npc_id = 6}, Near(4, 0))), npc_model(12));
  EXPECT_EQ(model_of(Make(SceneObjType::Decoration, DecorationVo{.decoration_id = 6}, Near(6, 0))),
            ResPath::GetDecorationAnimPath(3));
}

TEST_F(WorldObjectTest, AGatherThatIsSingledOutReadsYellowWhateverColourIsAsked) {
  Gather& gather = MakeGather(102, kMeadow);
  Wait(0.1);
  ASSERT_TRUE(gather.GetNameBoard());
  gather.SetNameBoardColor(COLOR3B::GREEN);
  EXPECT_EQ(looks::ColorOfWords(*gather.GetNameBoard(), gather.GetName()), COLOR3B::YELLOW);
}

TEST_F(WorldObjectTest, ThePigKeepsStrollingAboutItsTile) {
  Gather& pig = MakeGather(COMMON_CONSTS::PIG_GATHER_ID, kMeadow);
  std::set<TilePos> visited;
  for (int second = 0; second < 90; ++second) {
    Wait(1);
    visited.insert(pig.GetLogicPos());
    // 18 is 9 + 9: three tiles off on both axes still passes, four off on both, which gives 32,
    // does not.
    ASSERT_LE(DistanceSquared(pig.GetLogicPos(), kMeadow), 18);
  }
  EXPECT_GT(visited.size(), 8U);
}

// A line that a figure's row lacks is the guards' line of that number; their seventh is silence.
TEST_F(WorldObjectTest, AFigureBorrowsTheGuardsLinesThatItsRowLacks) {
  const auto table = ConfigManager::GetAutoConfig<DynamicNpcTable>();
  ASSERT_EQ(table->npc_bubble.size(), 7U);
  const NpcBubbleRow& trader = table->npc_bubble[2];
  ASSERT_EQ(trader.bubbles.size(), 7U);
  EXPECT_EQ(trader.bubbles[2], "Mind your purse, traveller.");
  EXPECT_EQ(trader.bubbles[6], "");
}

// A figure's first line comes 5 to 10 s after it appears, and each line goes 5 s after it came,
// well before the next try, which is 10 to 15 s away.
TEST_F(WorldObjectTest, AFigureSpeaksAfterFiveSecondsAndEachLineLastsFive) {
  const auto table = ConfigManager::GetAutoConfig<DynamicNpcTable>();
  const NpcBubbleRow& guard = table->npc_bubble[1];
  const auto says = [&guard] {
    return std::ranges::any_of(
        guard.bubbles, [](const std::string& line) { return !line.empty() && Shows(line); });
  };
  EventObj& figure = MakeFigure({103, 1}, kMeadow);
  EXPECT_FALSE(figure.CanClick());
  Wait(4.9);
  EXPECT_FALSE(says());
  // Sixty seconds hold several tries, due by 10, 25, 40 and 55 s at the latest, so one that picks
  // the silent line does not fail the test.
  ASSERT_TRUE(WaitFor(says, 60));
  Wait(5.1);
  EXPECT_FALSE(says());
}

TEST_F(WorldObjectTest, ATombstoneHidesWhenTheBossIsBackAndShowsAgainForTheNextWait) {
  BossStoneObj& stone = MakeTombstone(3, Near(4, 0));
  Step(2);
  EXPECT_TRUE(Shows("Emberfang Lv.40"));
  Wait(3.1);
  EXPECT_FALSE(Shows("Emberfang Lv.40"));
  // The old return time has just passed, so one 60 s later gives the stone a wait to show again.
  // The 1.1 s that follow leave room for one refresh, as the countdown is renewed once per second.
  stone.SetBossStoneInfo(stone.GetVo().live_time + 60);
  Wait(1.1);
  EXPECT_TRUE(Shows("Emberfang Lv.40"));
}

TEST_F(WorldObjectTest, ATombstoneNamesItsLevelOnlyAboveTheFirst) {
  const struct {
    int level;
    const char* name;
  } cases[] = {{0, "Emberfang"}, {1, "Emberfang"}, {2, "Emberfang Lv.2"}};
  for (int i = 0; i < 3; ++i) {
    BossStoneObj& stone = MakeTombstone(60, Near(4, 2 * i), cases[i].level);
    EXPECT_EQ(stone.GetName(), cases[i].name) << cases[i].level;
  }
}

TEST_F(WorldObjectTest, ATombstoneCountsDownOncePerSecondOfFrameTime) {
  // A fraction of a second into the server's second, so that the remainder crosses a whole
  // second between two frames of one refresh.
  TimeCtrl::SetServerTime(std::floor(TimeCtrl::GetServerTime()) + 0.7);
  // The clock has to be set first, as the return time is counted from it. From N.7 the stone waits
  // until N + 100: 99.3 s remain at first and 98.7 after 0.6 s, yet the text stays at 99 because
  // no refresh is due. After 1.1 s the refresh finds 98.2 and shows 98.
  MakeTombstone(100, Near(4, 0));
  const auto left = [](int seconds) {
    return TimeUtil::FormatSecond(seconds) + Lang("Boss", "LiveTime");
  };
  Step(1);
  EXPECT_TRUE(Shows(left(99)));
  Wait(0.6);
  EXPECT_TRUE(Shows(left(99)));
  Wait(0.5);
  EXPECT_TRUE(Shows(left(98)));
}

TEST_F(WorldObjectTest, AnNpcOpensItsWindowOrItsDialogueFromNearEnough) {
  std::vector<int> dialogues;
  scope_ += Services().npc_dialog_requested.Connect([&](int id, int) { dialogues.push_back(id); });
  const auto talk = [](int npc_id, int tiles) {
    Make<Npc>(SceneObjType::Npc, NpcVo{.npc_id = npc_id}, Near(tiles, 0)).Talk();
  };
  talk(10101, 20);
  talk(10102, 19);
  talk(180, 1);
  // NPC 180 is talked to twice but recorded once; the answer provided here is what changes between
  // the two calls.
  scope_ += TaskData::Instance().can_accept_escort.Provide([] { return true; });
  talk(180, 1);
  EXPECT_THAT(dialogues, testing::ElementsAre(10102, 180));
}

TEST_F(WorldObjectTest, AnNpcsMarkFollowsItsTask) {
  const auto& npc = Make<Npc>(SceneObjType::Npc, NpcVo{.npc_id = 10103}, Near(3, 0));
  // Looks the node up anew on each call, since the mark may be absent or replaced; no node gives
  // an empty name. The static cast relies on this layer holding an AnimateSprite.
  const auto mark = [&] {
    const Node* node = npc.GetModel().GetLayerNode(GRQ_SCENE_OBJ, InnerLayerType::TaskMark);
    return node ? static_cast<const AnimateSprite*>(node)->Path().name : "";
  };
  EXPECT_EQ(mark(), "");
  TaskData::Instance().SetAcceptable({60});
  EXPECT_EQ(mark(), "effect_3002");
  Push(SCTaskInfo{.reason = GameEnum::DATALIST_CHANGE_REASON_UPDATE, .task = {60, 1, true}});
  EXPECT_EQ(mark(), "effect_3003");
  // Removing the task must not bring effect_3002 back, although 60 was set as acceptable earlier.
  Push(SCTaskInfo{.reason = GameEnum::DATALIST_CHANGE_REASON_REMOVE, .task = {60}});
  EXPECT_EQ(mark(), "");
}

TEST_F(WorldObjectTest, TheNoticeBoardAlternatesItsPaintingsUntilItGoes) {
  // Taken before the board exists, so the last check shows that its timer went with it. Other
  // timers may end meanwhile, hence at most.
  const int timers = Census::Count(Registration::Kind::kTimer);
  const auto& board =
      Make(SceneObjType::Decoration, DecorationVo{.decoration_id = 101}, Near(3, 0));
  const auto& painting = dynamic_cast<Sprite&>(*FindNode("advertisement"));
  for (const int number : {1, 2, 1}) {
    EXPECT_EQ(painting.PicturePath(), Format("res/painting/advertisement_%d.jpg", number));
    Wait(5.1);
  }
  GetScene().DeleteClientObj(board.GetObjId());
  EXPECT_LE(Census::Count(Registration::Kind::kTimer), timers);
}

// How far below its foot, on the screen, the lowest opaque point of a drawn body is: the search
// runs up from below the foot across a box as wide and as tall as the largest crystal.
float InkBelowFoot(const Node& body) {
  constexpr float kStep = 2;
  constexpr float kHalfWidth = 160;
  constexpr float kBelow = 60;
  constexpr float kAbove = 320;
  const Vec2 foot = body.Parent()->ToScreen().Apply(Vec2{});
  for (float y = foot.y - kBelow; y < foot.y + kAbove; y += kStep) {
    for (float x = foot.x - kHalfWidth; x < foot.x + kHalfWidth; x += kStep) {
      // Screen y grows upwards, so the first hit is the lowest one. The result is positive below
      // the foot: with the foot at 200, ink at 190 gives 10 and ink at 206 gives -6.
      if (body.HitTest(body.ConvertFromScreen({x, y}))) return foot.y - y;
    }
  }
  // With no ink in the box the result is far below zero, which fails the caller's check instead of
  // passing for a foot on its tile.
  return -kAbove;
}

// The rift's crystals are drawn by their depth like any figure: they stand on their tile, not over
// the heads of those in front of them, and the hero on the same row stands in front of them.
TEST_F(WorldObjectTest, ARiftCrystalStandsOnItsTileBehindTheHeroOnItsRow) {
  constexpr float kFootRoom = 14;
  for (const int gather_id : {125, 126, 127}) {
    SCOPED_TRACE(gather_id);
    Gather& crystal = MakeGather(gather_id, Near(2, 0));
    Step(2);
    const Node* body = crystal.GetGatherBodySprite();
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(InkBelowFoot(*body), 0, kFootRoom);
    EXPECT_LT(crystal.GetModel().GetLocalZOrder(), Hero().GetModel().GetLocalZOrder());
  }
  SaveShot("rift_crystals");
}

TEST_F(WorldObjectTest, EveryKindIsDrawn) {
  scope_ += Services().bonfire_reward_range.Override(
      [](int gather_id) { return gather_id == 195 ? std::optional(5) : std::nullopt; });
  // Raised by 5 before each use, so the six drops stand at -20, -15 and so on up to 5.
  int x = -25;
  for (const int item_id :
       {28301, 28304, 26903, 26906, 27582, COMMON_CONSTS::VIRTUAL_ITEM_BINDGOL}) {
    Make(SceneObjType::FallItem, FallItemVo{.item_id = item_id}, Near(x += 5, -10));
  }
  x = -23;
  for (const int gather_id : {301, 106, 199, 196}) MakeGather(gather_id, Near(x += 5, -3));
  MakeGather(COMMON_CONSTS::PIG_GATHER_ID, Near(9, -9));
  MakeGather(195, Near(15, -5), 5000);
  MakeTombstone(754, Near(-18, 4));
  Make<Npc>(SceneObjType::Npc, NpcVo{.npc_id = 10101}, Near(-11, 5))
      .SetTaskState(GameEnum::TASK_STATUS_CAN_ACCEPT);
  EventObj& trader = MakeFigure({103, 2}, Near(5, -3));
  Make(SceneObjType::Decoration, DecorationVo{.decoration_id = 101}, Near(1, 7));
  for (const int id : {201, 202, 203}) {
    Make(SceneObjType::Decoration, DecorationVo{.decoration_id = id}, Near(id * 3 - 597, 6));
  }
  DoorVo door;
  door.name = "To Corvanth";
  Make(SceneObjType::Door, door, Near(17, 7));
  Wait(3);
  // Called by hand because a figure's own first line comes after 5 s at the earliest, and only 3
  // have passed.
  trader.CheckEventObjChatText();
  Step(2);
  for (const char* words :
       {"Silk Trader", "Elder Rowan", "To Corvanth", "Tap to win the panda over", "Silverleaf"}) {
    EXPECT_TRUE(Shows(words)) << words;
  }
  SaveShot("objects");
}

}  // namespace
}  // namespace corvanth
