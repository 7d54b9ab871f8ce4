/*
 * Checks which riding requests leave the client for a given riding state, and what the player is
 * told when one is refused. Report plays the server's part by pushing the riding-mount and
 * fight-mount infos, which set the riding flag; sending a request does not change that flag by
 * itself. Swipes, fight events, scene seams, stories and direct calls then act on the controller,
 * and Asked turns the requests into short words in sending order. Asked also empties the record,
 * so each expectation covers what was sent since the previous one. The remaining tests cover mount
 * names, upgrade purchases and tutorial skipping.
 */
#include "app/script/driver.h"
#include "base/format.h"
#include "features/growth/riding/mount_ctrl.h"
#include "features/guidance/guide/function_guide.h"
#include "features/guidance/story/story.h"
#include "features/guidance/story/story_script.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/util/game_math.h"
#include "player/items/item_catalogue.h"
#include "player/role/role_data.h"
#include "protocol/actor.h"
#include "protocol/game_enum.h"
#include "protocol/mount_lines.h"
#include "support/scene_fixture.h"
#include "world/fight/fight_events.h"
#include "world/logic/logic_seams.h"
#include "world/scene/world_events.h"

namespace corvanth {
namespace {

using namespace MountDataConst;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kUp = GameMath::DirUp;
constexpr int kDown = GameMath::DirDown;

class RidingTest : public SceneTest {
 protected:
  // Lies inside the blocked zone that SetUp writes, columns 24 to 36 and rows 26 to 27.
  static constexpr TilePos kRock{30, 26};

  void SetUp() override {
    // Calls ClientTest directly, leaving out SceneTest's own set-up. The map has to be written
    // before EnterScene, so that the scene is entered with the block in place.
    ClientTest::SetUp();
    WriteContent("config/map/102.xml", R"(<map width="2700" height="1500" ground="grass">
        <zone kind="block" rect="24,26 36,27"/></map>)");
    EnterScene();
    Step(2);
    Sent().Clear();
  }

  static MountCtrl& Ctrl() { return MountCtrl::Instance(); }

  // What the two riding-mount and fight-mount infos last said.
  void Report(int riding, int fighting) {
    // Both infos are sent each time, so a case cannot inherit a flag from the one before it.
    SCMountInfo mount;
    mount.mount_flag = riding;
    Push(mount);
    SCFightMountInfo fight_mount;
    fight_mount.mount_flag = fighting;
    Push(fight_mount);
  }

  // Fires the finished gesture event, which leaves out the length and speed check that real drags
  // go through.
  static void Swipe(int direction) {
    GlobalEventSystem::Fire(LayerEventType::LINE_GESTURE, direction);
  }

  // The riding requests in the order they went: "goon 1", "fight on", "move 0".
  std::vector<std::string> Asked() {
    // Each per-type list keeps its own order but not the order between types. The walk over
    // Types() restores that: it takes the next entry of the matching list through a separate
    // counter, and other message types are passed over.
    std::vector<std::string> asked;
    const auto goons = Sent().All<CSGoonMount>();
    const auto fights = Sent().All<CSFightGoonMount>();
    const auto modes = Sent().All<CSSetMoveMode>();
    size_t goon = 0;
    size_t fight = 0;
    size_t mode = 0;
    for (const MessageType type : Sent().Types()) {
      if (type == CSGoonMount::kType) {
        asked.push_back(Format("goon %d", goons[goon++].mount_flag));
      } else if (type == CSFightGoonMount::kType) {
        const bool on = fights[fight++].mount_flag == FIGHT_MOUNT_GOON_REQ_TYPE::FIGHT_MOUNT_GOON;
        asked.push_back(on ? "fight on" : "fight off");
      } else if (type == CSSetMoveMode::kType) {
        asked.push_back(Format("move %d", modes[mode++].move_mode));
      }
    }
    // A second call returns just what was sent after this one.
    Sent().Clear();
    return asked;
  }
};

TEST_F(RidingTest, TheRidingFlagFollowsTheTwoInfosAndTheRidingMountWins) {
  const struct {
    int riding, fighting;
    // The closing 0, 0 row follows 1, 1, so it also proves that the flag falls back once both
    // infos are cleared.
    GoonFlag flag;
  } cases[] = {{0, 0, UnGoon}, {1, 0, Goon}, {0, 1, FightGoon}, {1, 1, Goon}, {0, 0, UnGoon}};
  for (const auto& c : cases) {
    Report(c.riding, c.fighting);
    EXPECT_EQ(Ctrl().Data().MountFlag(), c.flag) << c.riding << " " << c.fighting;
  }
}

TEST_F(RidingTest, ASwipeAsksForWhatTheRidingStateCallsFor) {
  const struct {
    int riding, fighting;
    bool in_water;
    int direction;
    // On dry land an upward swipe mounts the riding mount or leaves the fight mount, and a
    // downward one leaves the riding mount or takes the fight mount. In water an upward swipe asks
    // for the fight mount, even from the riding mount. Sideways swipes ask for nothing.
    std::vector<std::string> asked;
  } cases[] = {
      {0, 0, false, kUp, {"goon 1"}},
      {1, 0, false, kUp, {}},
      {0, 1, false, kUp, {"fight off"}},
      {1, 0, false, kDown, {"goon 0"}},
      {0, 1, false, kDown, {}},
      {0, 0, false, kDown, {"fight on"}},
      {0, 0, true, kUp, {"fight on"}},
      {1, 0, true, kUp, {"fight on"}},
      {0, 0, false, GameMath::DirLeft, {}},
      {1, 0, false, GameMath::DirRight, {}},
  };
  for (const auto& c : cases) {
    Report(c.riding, c.fighting);
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::is_in_hot_spring, c.in_water);
    // Setting up the case may itself send requests, so the record is emptied just before the
    // swipe.
    Sent().Clear();
    Swipe(c.direction);
    EXPECT_EQ(Asked(), c.asked) << c.riding << c.fighting << c.in_water << " " << c.direction;
  }
}

// A finger on the world rides only when it travels more than 100 points in half a second.
TEST_F(RidingTest, OnlyAQuickLongSwipeAsksToRide) {
  const struct {
    float travel;
    double held;
    std::vector<std::string> asked;
  } cases[] = {{101, 0.1, {"goon 1"}}, {100, 0.1, {}}, {101, 0.45, {}}, {-101, 0.1, {"fight on"}}};
  const Vec2 start = ScreenPointOf(Hero().GetLogicPos());
  for (const auto& c : cases) {
    GetDriver().Drag(start, start + Vec2{0, c.travel}, c.held);
    EXPECT_EQ(Asked(), c.asked) << c.travel << " " << c.held;
  }
}

TEST_F(RidingTest, ASwipeStopsAutomaticBattleFirstAndIsRefusedWithTheSceneReason) {
  // Automatic battle and a fight are both on. The swipe must end the first even though the fight
  // then gets the mount request refused.
  GetScene().GetSceneLogic().SetGuaiJi(GUAI_JI_TYPE::MONSTER);
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::attack_mode, GameEnum::ATTACK_MODE_ALL);
  Hero().EnterFight(SceneObjType::Monster);
  Swipe(kUp);
  EXPECT_FALSE(GetScene().GetSceneLogic().GetIsGuaiJiing());
  EXPECT_THAT(Asked(), IsEmpty());
  EXPECT_TRUE(Shows(Lang("Mount", "FightUpMount")));
}

TEST_F(RidingTest, TheSameFlagGoesAgainOnlyOnATwoRiderMount) {
  Ctrl().SendMountGoonReq(Goon);
  // Sent again because the flag has not changed yet: what holds a repeat back is the server's
  // report, not the earlier request.
  Ctrl().SendMountGoonReq(Goon);
  EXPECT_THAT(Asked(), ElementsAre("goon 1", "goon 1"));
  Report(1, 0);
  Ctrl().SendMountGoonReq(Goon);
  EXPECT_THAT(Asked(), IsEmpty());
  // With a two-rider mount set, the request that was dropped just above goes through.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::multi_mount_res_id, 2);
  Ctrl().SendMountGoonReq(Goon);
  EXPECT_THAT(Asked(), ElementsAre("goon 1"));
}

TEST_F(RidingTest, ASkillCastOnTheRidingMountTakesTheFightMountAndNothingElseDoes) {
  // The riding mount has to be left before the fight mount is asked for, so the order of the
  // requests is part of the check.
  Report(1, 0);
  GlobalEventSystem::Fire(FightEventType::MAIN_ROLE_START_ATK);
  // The new look comes with a hop on the spot.
  EXPECT_THAT(Asked(), ElementsAre("goon 0", "fight on", "move 2"));
  // Already on the fight mount, so a cast has nothing to change.
  Report(0, 1);
  GlobalEventSystem::Fire(FightEventType::MAIN_ROLE_START_ATK);
  EXPECT_THAT(Asked(), IsEmpty());
}

TEST_F(RidingTest, ScenesTakeTheRoleDownAndALandingOverABlockIsRefused) {
  Report(1, 0);
  LogicSeams::Instance().all_down_mount();
  EXPECT_THAT(Asked(), ElementsAre("goon 0", "move 0", "fight off"));
  // On foot there is no riding mount to leave, but the move mode is still reset and the fight
  // mount still dismissed.
  Report(0, 0);
  LogicSeams::Instance().all_down_mount();
  EXPECT_THAT(Asked(), ElementsAre("move 0", "fight off"));

  Hero().SetLogicPos(kRock);
  LogicSeams::Instance().land();
  EXPECT_THAT(Asked(), IsEmpty());
  EXPECT_TRUE(Shows(Lang("Mount", "FlyDownLimitTips")));

  // Automatic battle in the water wants the role off the riding mount, but leaves the fight mount.
  Report(1, 0);
  LogicSeams::Instance().dismount_wanted.Emit();
  EXPECT_THAT(Asked(), ElementsAre("goon 0", "fight off"));
  Report(0, 1);
  LogicSeams::Instance().dismount_wanted.Emit();
  EXPECT_THAT(Asked(), IsEmpty());
}

TEST_F(RidingTest, FlightNeedsTheFlyUpLevelThatOpensIt) {
  // The role's fly-up level is still below 2, so nothing is sent and the message names the level
  // needed.
  Ctrl().SendFlyModelReq(1);
  EXPECT_THAT(Asked(), IsEmpty());
  EXPECT_TRUE(Shows(Lang("Mount", "FlyLimitLevel", 2)));
}

TEST_F(RidingTest, AMountIsNamedAfterItsOwnRowAndASpecialOneAfterItsItem) {
  const MountData& data = Ctrl().Data();
  const std::optional<MountData::MountName> second = data.GetMountName(2);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->name, "Reed Tiger");
  EXPECT_EQ(second->color, GRADE_COCOR3B[2]);
  EXPECT_EQ(data.GetMountName(1)->name, "Dun Pony");

  // Image 1001 has a special row. Its name comes from the item in that row and its colour is fixed
  // to yellow, whereas an ordinary mount takes its colour from its grade.
  const ItemConfig* token = ItemCatalogue::GetItemConfig(data.GetImageCfg(1001).special->item_id);
  ASSERT_NE(token, nullptr);
  EXPECT_EQ(data.GetMountName(1001)->name, token->name);
  EXPECT_EQ(data.GetMountName(1001)->color, COLOR3B::YELLOW);
  EXPECT_FALSE(data.GetMountName(0));
  // An id without a row gives no name, and its resource id is -1 rather than an error.
  EXPECT_FALSE(data.GetMountName(1999));
  EXPECT_EQ(data.GetImageResId(1999), -1);
}

TEST_F(RidingTest, ARepeatedPurchaseAsksForTheRowsPackAndOnceOtherwise) {
  MountVo& vo = Ctrl().Data().Vo();
  const struct {
    int grade, auto_buy;
    bool repeat;
    int times;
  } cases[] = {
      {2, 1, true, 5}, {2, 0, true, 1}, {2, 1, false, 1}, {0, 1, true, 1}, {99, 1, true, 1}};
  for (const auto& c : cases) {
    vo.grade = c.grade;
    Ctrl().SendUppGradeReq(c.auto_buy, c.repeat);
    EXPECT_EQ(Sent().Last<CSUpgradeMount>()->repeat_times, c.times) << c.grade << c.auto_buy;
    EXPECT_EQ(Sent().Last<CSUpgradeMount>()->auto_buy, c.auto_buy);
  }
  // The same rule holds for this second upgrade, with a pack of 3 at level 1.
  vo.qibing_level = 1;
  Ctrl().SendQiBingUppReq(1, true);
  EXPECT_EQ(Sent().Last<CSMountUpgradeQibing>()->repeat_times, 3);
}

TEST_F(RidingTest, AtTheFlyUpLevelTheRoleMountsAndFliesExceptWhereFlightIsBarred) {
  EXPECT_EQ(Ctrl().Data().GetFlyLimitLevel(), 2);
  // Exactly the level needed, so the limit itself is enough to fly.
  Ctrl().Data().Vo().fly_up_level = 2;
  Ctrl().SendFlyModelReq(1);
  EXPECT_THAT(Asked(), ElementsAre("goon 1", "move 1"));
  // Already mounted, on the fight mount, so just the change of move mode is sent.
  Report(0, 1);
  Ctrl().SendFlyModelReq(1);
  EXPECT_THAT(Asked(), ElementsAre("move 1"));

  // A scene that bars flight brings the role down as it is entered.
  EnterScene(107, {20, 20});
  // Entering a scene may send other riding requests too, so only the presence of this one is
  // checked.
  EXPECT_THAT(Asked(), testing::Contains("move 0"));
  Ctrl().SendFlyModelReq(1);
  EXPECT_THAT(Asked(), IsEmpty());
  EXPECT_TRUE(Shows(Lang("Mount", "MountNoFlyMap")));
}

TEST_F(RidingTest, AStoryTakesTheRiderOffForItsLengthAndPutsItBackAfter) {
  Report(1, 0);
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::mount_appeid, 3);
  // Lets the new look settle; the record is then emptied, so that only the story's own requests
  // are seen.
  Wait(1);
  Sent().Clear();
  StoryShowRow line;
  line.show_id = 1;
  line.actor = "1##MainRole";
  line.action = "Dialog##Hold the reins.";
  line.next_time = "-1";
  StoryRow story;
  story.id = 50;
  story.show_list[1] = line;
  Story::Instance().StartStory(story, false);
  Step(2);
  EXPECT_THAT(Asked(), ElementsAre("goon 0"));

  // Answers the dismount request as the server would. The flag now allows mounting, so it is the
  // running story that holds the next request back.
  Report(0, 0);
  Ctrl().SendMountGoonReq(Goon);
  EXPECT_THAT(Asked(), IsEmpty());
  Story::Instance().EndStory();
  EXPECT_THAT(Asked(), ElementsAre("goon 1"));
}

// The steed's tutorials step aside once it has grown past what they teach.
TEST_F(RidingTest, TheSteedsTutorialsAreSkippedOnceItHasGrown) {
  struct Case {
    std::string_view guide_name;
    std::string_view module;
    int grade;
    int bless;
    bool skipped;
  };
  // An advance in grade retires the first guide, while blessing points retire the second even at
  // grade 1. The last row has both, yet is kept because its guide belongs to another module.
  const Case cases[] = {
      {"mount_jinjie", "mount", 1, 0, false},     {"mount_jinjie", "mount", 2, 0, true},
      {"mount_ride", "mount", 5, 0, false},       {"mount_ride", "mount", 1, 10, true},
      {"mount_jinjie", "bag_view", 5, 10, false},
  };
  MountVo& vo = MountCtrl::Instance().Data().Vo();
  for (const Case& each : cases) {
    SCOPED_TRACE(Format("%s %s %d %d", each.guide_name, each.module, each.grade, each.bless));
    vo.grade = each.grade;
    vo.grade_bless_val = each.bless;
    const GuideRow row{.guide_name = std::string(each.guide_name),
                       .guide_main_module = std::string(each.module)};
    EXPECT_EQ(FunctionGuide::Instance().skip_rules.Any(row), each.skipped);
  }
}

}  // namespace
}  // namespace corvanth
