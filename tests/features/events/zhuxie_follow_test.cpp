#include "features/events/daily_activity/zhuxie_follow.h"
#include "engine/nodes/sprite.h"
#include "features/events/daily_activity/daily_activity_data.h"
#include "features/hud/hud_api.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "protocol/daily_activity.h"
#include "protocol/game_enum.h"
#include "protocol/mainui.h"
#include "protocol/scene.h"
#include "support/scene_fixture.h"

namespace corvanth {
namespace {

using testing::ElementsAre;

// The vale's tasks as shipped: 1 and 3 slay, 2 gathers, 4 fights other players.
constexpr int kValeScene = 601;
constexpr int kSiegeScene = 1600;

class ZhuXieFollowTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    EnterScene(kValeScene, {20, 46});
    hud::Open();
    Wait(1);
  }

  static std::vector<int> Claims(SentMessages& sent) {
    std::vector<int> ids;
    for (const CSZhuxieOperate& request : sent.All<CSZhuxieOperate>())
      ids.push_back(request.param1);
    return ids;
  }

  static std::string Row(int index) {
    return TextOf(Format("ZhuXieFollow/ph_task_list_%d/rich_title", index));
  }
};

TEST_F(ZhuXieFollowTest, FinishedTasksComeFirstAndClaimThemselves) {
  Sent().Clear();
  Push(SCZhuxieSceneInfo{
      .taskinfo_list = {{1, 10, 10, 0}, {2, 1, 3, 0}, {3, 8, 8, 1}, {4, 3, 3, 0}}});
  EXPECT_THAT(Row(1), testing::HasSubstr("Thin the Horde"));
  EXPECT_THAT(Row(2), testing::HasSubstr("Prove Your Mettle"));
  EXPECT_THAT(Row(3), testing::HasSubstr("Seal the Rift"));
  EXPECT_THAT(Claims(Sent()), ElementsAre(1, 4));
}

TEST_F(ZhuXieFollowTest, TappingTheFirstRowKeepsTappingWhateverComesFirst) {
  Push(SCZhuxieSceneInfo{
      .taskinfo_list = {{1, 2, 10, 0}, {2, 0, 3, 0}, {3, 0, 8, 0}, {4, 0, 3, 0}}});
  Tap("ZhuXieFollow/ph_task_list_1/rich_title");
  EXPECT_EQ(ZhuXieFollow::AutoAcceptTaskIndex, 1);
  Wait(1);
  EXPECT_EQ(GetScene().GetMoveToPosCache().task_id, 1);
  // The first task is claimed: the gather comes first and is walked to by itself.
  Push(SCZhuxieSceneInfo{
      .taskinfo_list = {{1, 10, 10, 1}, {2, 0, 3, 0}, {3, 0, 8, 0}, {4, 0, 3, 0}}});
  Wait(1);
  EXPECT_EQ(GetScene().GetMoveToPosCache().task_id, 2);
  // The second row stops it.
  Tap("ZhuXieFollow/ph_task_list_2/rich_title");
  EXPECT_EQ(ZhuXieFollow::AutoAcceptTaskIndex, 2);
}

// A target the player picked is kept when it is what the task asks for, monster or gather alike,
// even with another of its kind nearer; any other target gives way to the nearest one.
TEST_F(ZhuXieFollowTest, AWalkKeepsThePickedTargetOfTheTask) {
  Push(SCVisibleObjEnterGather{.obj_id = 7, .pos_x = 36, .pos_y = 46, .gather_id = 306});
  Push(SCVisibleObjEnterGather{.obj_id = 8, .pos_x = 30, .pos_y = 46, .gather_id = 306});
  Push(SCVisibleObjEnterGather{.obj_id = 9, .pos_x = 26, .pos_y = 46, .gather_id = 305});
  Push(SCZhuxieSceneInfo{
      .taskinfo_list = {{1, 2, 10, 0}, {2, 0, 3, 0}, {3, 0, 8, 0}, {4, 0, 3, 0}}});
  ASSERT_THAT(Row(2), testing::HasSubstr("Seal the Rift"));
  for (const auto& [picked, walked] : {std::pair{9, 8}, std::pair{7, 7}}) {
    SCOPED_TRACE(picked);
    hud::SetTargetObj(GetScene().GetObjectByObjId(picked));
    Tap("ZhuXieFollow/ph_task_list_2/rich_title");
    Wait(0.25);  // Just past the walk's delay, before the role arrives.
    EXPECT_EQ(GetScene().GetMoveToPosCache().task_id, 2);
    EXPECT_EQ(GetScene().GetMoveToPosCache().target_obj_id, walked);
  }
}

TEST_F(ZhuXieFollowTest, ThePanelGoesWithTheSceneAndComesBackWithItsProgress) {
  // A task that the server has not mentioned needs 0 of 0, and so sorts first.
  Push(SCZhuxieSceneInfo{.taskinfo_list = {{1, 4, 10, 0}, {2, 0, 3, 0}, {3, 0, 8, 0}}});
  EXPECT_THAT(Row(1), testing::HasSubstr("Prove Your Mettle"));
  EXPECT_THAT(TextOf("ZhuXieFollow/ph_task_list_2/rich_desc"), testing::HasSubstr("(4/10)"));
  EnterScene(kField);
  EXPECT_FALSE(IsShown("ZhuXieFollow"));
  EnterScene(kValeScene, {20, 46});
  Wait(1);
  EXPECT_THAT(TextOf("ZhuXieFollow/ph_task_list_2/rich_desc"), testing::HasSubstr("(4/10)"));
}

TEST_F(ZhuXieFollowTest, ItsOwnButtonsSlideThePanelAwayAndBack) {
  const auto x = [] { return FindNode("ZhuXieFollow/btn_tab_task")->BoundsOnScreen().x; };
  const float rest = x();
  Tap("ZhuXieFollow/btn_left");
  Wait(ZhuXieFollow::kSlideSeconds / 2);
  EXPECT_LT(x(), rest);
  EXPECT_FALSE(IsShown("btn_zhuxie_show")) << "the show button waits for the slide's end";
  Wait(ZhuXieFollow::kSlideSeconds);
  EXPECT_FALSE(IsShown("ZhuXieFollow"));
  ASSERT_TRUE(IsShown("btn_zhuxie_show"));
  Tap("btn_zhuxie_show");
  Wait(ZhuXieFollow::kSlideSeconds + 0.1);
  EXPECT_TRUE(IsShown("ZhuXieFollow"));
  EXPECT_FALSE(IsShown("btn_zhuxie_show"));
  EXPECT_EQ(x(), rest);

  Tap("ZhuXieFollow/btn_left");
  Wait(ZhuXieFollow::kSlideSeconds + 0.1);
  EnterScene(kField);
  EXPECT_EQ(FindNode("btn_zhuxie_show"), nullptr) << "leaving takes the show button along";
}

TEST_F(ZhuXieFollowTest, TheTabsAreBarsWithWordsAndTheBossBlockItselfWalksToTheBoss) {
  const auto word = [](std::string_view path) {
    const auto* sprite = dynamic_cast<const Sprite*>(FindNode(path));
    return sprite ? sprite->PicturePath() : std::string("none");
  };
  EXPECT_EQ(word("ZhuXieFollow/btn_tab_task/img_word_task"), "res/xui/mainui/word_task_v.png");
  EXPECT_EQ(word("ZhuXieFollow/btn_tab_boss/img_word_boss"), "res/xui/mainui/word_boss.png");
  EXPECT_EQ(FindNode("ZhuXieFollow/btn_tab_task")->Opacity(), 255);
  EXPECT_EQ(FindNode("ZhuXieFollow/btn_tab_boss")->Opacity(), 100);

  Tap("ZhuXieFollow/btn_tab_boss");
  EXPECT_EQ(FindNode("ZhuXieFollow/btn_tab_task")->Opacity(), 100);
  EXPECT_EQ(FindNode("ZhuXieFollow/btn_tab_boss")->Opacity(), 255);
  EXPECT_EQ(FindNode("ZhuXieFollow/btn_go_boss"), nullptr);
  Tap("ZhuXieFollow/ph_boss/lbl_boss_name");
  const ZhuXieOtherRow& boss = DailyActivityData::Instance().GetZhuXieOther();
  const MoveToPosCache& cache = GetScene().GetMoveToPosCache();
  EXPECT_EQ(cache.target_obj_type, SceneObjType::Monster);
  EXPECT_EQ(cache.target_obj_id, boss.boss_id);
  EXPECT_EQ(cache.Tile(), (TilePos{boss.boss_x, boss.boss_y}));
  SaveShot("zhuxie_follow_boss");
}

// The boss's return counts in minutes and seconds, the minutes going on past the hour.
TEST_F(ZhuXieFollowTest, TheBossReturnCountsInMinutesPastTheHour) {
  Tap("ZhuXieFollow/btn_tab_boss");
  const auto now = static_cast<int64_t>(TimeCtrl::GetServerTime());
  Push(SCZhuxieSceneInfo{.next_boss_refresh_time = now + 3723});
  EXPECT_THAT(TextOf("ZhuXieFollow/ph_boss/lbl_boss_time"), testing::MatchesRegex("62:0[23]"));
  Wait(2);
  EXPECT_THAT(TextOf("ZhuXieFollow/ph_boss/lbl_boss_time"), testing::MatchesRegex("62:0[01]"));
}

// A boss already back asks nothing; a return that the block counts down to asks once whether
// to walk there.
TEST_F(ZhuXieFollowTest, OnlyAReturnCountedDownAsksToWalkToTheBoss) {
  Tap("ZhuXieFollow/btn_tab_boss");
  const auto now = static_cast<int64_t>(TimeCtrl::GetServerTime());
  const std::string can_kill = Lang("TaskFollow", "CanKill");
  Push(SCZhuxieSceneInfo{.next_boss_refresh_time = now - 5});
  EXPECT_EQ(TextOf("ZhuXieFollow/ph_boss/lbl_boss_time"), can_kill);
  EXPECT_FALSE(IsShown("Alert"));

  Push(SCZhuxieSceneInfo{.next_boss_refresh_time = now + 3});
  Wait(5);
  EXPECT_EQ(TextOf("ZhuXieFollow/ph_boss/lbl_boss_time"), can_kill);
  ASSERT_TRUE(IsShown("Alert"));
  Tap("Alert/btn_ok");
  EXPECT_FALSE(IsShown("Alert"));
  Wait(3);
  EXPECT_FALSE(IsShown("Alert")) << "once per count-down";
  EXPECT_EQ(GetScene().GetMoveToPosCache().target_obj_id,
            DailyActivityData::Instance().GetZhuXieOther().boss_id);
}

// Both siege grounds fight by guild. The preparation ground keeps track of everyone in it and
// makes peace on leaving; the battle ground leaves the mode to the next scene.
TEST_F(ZhuXieFollowTest, TheSiegeGroundsFightByGuild) {
  struct Case {
    int scene_id;
    TilePos tile;
    bool polls;
    bool makes_peace;
  };
  for (const Case& c :
       {Case{kValeScene, {20, 46}, true, true}, Case{kSiegeScene, {28, 46}, false, false}}) {
    SCOPED_TRACE(c.scene_id);
    EnterScene(kField);
    Sent().Clear();
    EnterScene(c.scene_id, c.tile);
    ASSERT_TRUE(Sent().Last<CSSetAttackMode>());
    EXPECT_EQ(Sent().Last<CSSetAttackMode>()->mode, GameEnum::ATTACK_MODE_GUILD);
    Wait(6.5);
    EXPECT_EQ(Sent().Count<CSGetAllObjMoveInfoReq>() >= 2, c.polls);
    Sent().Clear();
    EnterScene(kField);
    const auto peace = Sent().Last<CSSetAttackMode>();
    EXPECT_EQ(peace && peace->mode == GameEnum::ATTACK_MODE_PEACE, c.makes_peace);
  }
}

}  // namespace
}  // namespace corvanth
