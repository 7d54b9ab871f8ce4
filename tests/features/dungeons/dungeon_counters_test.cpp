/*
 * Puts the client into a scene of a chosen type, pushes server messages at it, and checks what the
 * counters, goal lines, pass panel and kick-out time become. The same message is often pushed
 * inside its own scene and outside it, because the scene decides whether a counter hears it, while
 * the data singletons can be read in either place. Waits add up along a test, so what a check
 * expects follows from the seconds passed since the message that started the count.
 */
#include "base/count_down_manager.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "features/dungeons/scene/counter_scene_logics.h"
#include "features/dungeons/scene_of_type_fixture.h"
#include "features/events/daily_activity/daily_activity_data.h"
#include "framework/time_ctrl.h"
#include "protocol/daily_activity.h"
#include "protocol/fuben.h"
#include "protocol/fuben_panel.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr std::string_view kNextFloor = "ZhuShenTaNextLevel/layout_counter";
constexpr std::string_view kNextFloorDigits = "ZhuShenTaNextLevel/layout_counter/rich_num";
constexpr std::string_view kVigour = "ZhongKuiHuoLi/layout_counter";
constexpr std::string_view kVigourDigits = "ZhongKuiHuoLi/layout_counter/rich_num";

class DungeonCounterTest : public SceneOfTypeTest {
 protected:
  // The cast drops the fraction, so the timestamps built from this are whole seconds.
  static int64_t Now() { return static_cast<int64_t>(TimeCtrl::GetServerTime()); }
  void PushNextFloorIn(int64_t seconds) {
    Push(SCKillGodTowerSceneInfo{.enter_next_timestamp = Now() + seconds});
  }
  // Another role's entry with 999 stands first in the list, so code that took the first entry
  // instead of matching the main role's uid would show 999.
  void PushGhostRun(int has_special_ghost, int vigour) {
    Push(SCZhuaGuiFbInfo{.ishave_boss = has_special_ghost,
                         .zhuagui_info_list = {{.uid = kMainRoleId + 1, .get_huoli = 999},
                                               {.uid = kMainRoleId, .get_huoli = vigour}}});
  }
};

TEST_F(DungeonCounterTest, TheTowerCountsDownToItsNextFloorOnceAndHidesAtTheEnd) {
  EnterSceneOfType(SceneType::ZHUSHENTA_FB);
  EXPECT_FALSE(IsShown(kNextFloor)) << "nothing until a time to come";
  PushNextFloorIn(12);
  ASSERT_TRUE(IsShown(kNextFloor));
  EXPECT_EQ(TextOf(kNextFloorDigits), "12");
  SaveShot("dungeon_zhushenta_next_floor");
  Wait(1);
  EXPECT_EQ(TextOf(kNextFloorDigits), "11");
  // A newer time does not start it again.
  PushNextFloorIn(30);
  // Had the second push restarted the count, the digits would be near 29 here; 10 is the first
  // count of 12 less two seconds.
  Wait(1);
  EXPECT_EQ(TextOf(kNextFloorDigits), "10");
  // The waits now total 1 + 1 + 10 = 12 seconds, the whole of the first count, so both the layout
  // and its entry in CountDownManager must be gone.
  Wait(10);
  EXPECT_FALSE(IsShown(kNextFloor));
  EXPECT_FALSE(CountDownManager::HasCountDown(ZhuShenTaSceneLogic::kCountDownKey));
}

TEST_F(DungeonCounterTest, ATowerTimeGoneByStopsTheCountDownAndLeavingTakesItAway) {
  EnterSceneOfType(SceneType::ZHUSHENTA_FB);
  PushNextFloorIn(20);
  // A time one second in the past arrives with about 20 seconds still to run, and must end the
  // running count as well as hide its layout.
  Push(SCKillGodTowerSceneInfo{.enter_next_timestamp = Now() - 1});
  EXPECT_FALSE(IsShown(kNextFloor));
  EXPECT_FALSE(CountDownManager::HasCountDown(ZhuShenTaSceneLogic::kCountDownKey));
  // Stopped, it may start again.
  PushNextFloorIn(8);
  EXPECT_EQ(TextOf(kNextFloorDigits), "8");
  // The scene is left with about 8 seconds to go, so the count has to be removed by the leaving
  // and not by running out.
  EnterScene();
  EXPECT_FALSE(IsShown(kNextFloor));
  EXPECT_FALSE(CountDownManager::HasCountDown(ZhuShenTaSceneLogic::kCountDownKey));
  // Outside the tower the message reaches no counter.
  PushNextFloorIn(8);
  EXPECT_FALSE(IsShown(kNextFloor));
}

TEST_F(DungeonCounterTest, TheGhostRunShowsItsVigourAfterAnnouncingItsSpecialGhost) {
  EnterSceneOfType(SceneType::ZhongKui);
  EXPECT_FALSE(IsShown(kVigour)) << "hidden until the run's first record";
  PushGhostRun(0, 35);
  ASSERT_TRUE(IsShown(kVigour));
  EXPECT_EQ(TextOf(kVigourDigits), "35");
  // The second record brings the special ghost for the first time. The vigour still follows it, 35
  // to 60, but no tip may appear.
  PushGhostRun(1, 60);
  EXPECT_EQ(TextOf(kVigourDigits), "60");
  EXPECT_FALSE(IsShown("scene_tip")) << "the special ghost is announced at the first record only";

  // Leaving and entering again makes the next record a first one, this time with the special ghost
  // in it.
  EnterScene();
  EnterSceneOfType(SceneType::ZhongKui);
  PushGhostRun(1, 5);
  EXPECT_TRUE(IsShown("scene_tip"));
  // With a ghost to announce, the vigour is held back after the record and has to be up by 5.1
  // seconds.
  EXPECT_FALSE(IsShown(kVigour));
  Wait(5.1);
  ASSERT_TRUE(IsShown(kVigour));
  EXPECT_EQ(TextOf(kVigourDigits), "5");
  SaveShot("dungeon_zhongkui_vigour");
}

TEST_F(DungeonCounterTest, TheGhostRunsGoalsCountItsGhostsAndItsFortuneGhost) {
  const DailyActivityData& data = DailyActivityData::Instance();
  EXPECT_TRUE(data.GetZhongKuiSceneTaskInfo().empty()) << "nothing before the run's record";
  struct Case {
    // These fill ishave_boss and boss_isdead. The fortune line exists only when special is 1, and
    // its count is 1 less dead: 1/1 while it walks, 0/1 once it is dead.
    int special, dead;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {0, 0, {"Ghosts still walking: 7"}},
      {1, 0, {"Ghosts still walking: 7", "Fortune ghost walking: 1/1"}},
      {1, 1, {"Ghosts still walking: 7", "Fortune ghost walking: 0/1"}},
  };
  for (const Case& c : cases) {
    Push(SCZhuaGuiFbInfo{.monster_count = 7, .ishave_boss = c.special, .boss_isdead = c.dead});
    const TaskFollowPages pages = data.GetZhongKuiSceneTaskInfo();
    // Stops the test here if there is no page, since the loop below reads pages[0].
    ASSERT_EQ(pages.size(), 1U);
    std::vector<std::string> lines;
    for (const TaskFollowText& line : pages[0].text_t) lines.push_back(PlainTextOf(line.str));
    EXPECT_EQ(lines, c.lines) << c.special << c.dead;
  }
  EnterSceneOfType(SceneType::ZhongKui);
  // Three ghosts instead of the 7 pushed before, so text left over from the loop cannot satisfy
  // the check.
  Push(SCZhuaGuiFbInfo{.monster_count = 3, .ishave_boss = 1});
  EXPECT_TRUE(Shows("Ghosts still walking: 3")) << "the hunt's task follow shows its goals";
  // Goal lines stand 32 points apart: one that wraps runs into the next.
  for (const std::string_view line : {"FuBenTaskFollow/line_1", "FuBenTaskFollow/line_2"}) {
    // The cast gives null both for a missing line and for a node of another kind; the assertion
    // covers the two.
    const auto* rich = dynamic_cast<RichText*>(FindNode(line));
    ASSERT_NE(rich, nullptr) << line;
    EXPECT_EQ(rich->LineCount(), 1) << TextOf(line);
  }
}

TEST_F(DungeonCounterTest, LeavingTheGhostRunBeforeItsCounterShowsLeavesNoCounter) {
  EnterSceneOfType(SceneType::ZhongKui);
  PushGhostRun(1, 5);
  // Two seconds is inside the delay that the announcement puts before the counter, so its showing
  // is still pending when the scene is left.
  Wait(2);
  EnterScene();
  // Seven seconds after the record, a showing that was not cancelled would have happened by now.
  Wait(5);
  EXPECT_FALSE(IsShown(kVigour));
  // The parent is checked too, so that no empty holder stays behind.
  EXPECT_FALSE(IsShown("ZhongKuiHuoLi"));
}

// The run's end opens its pass panel in the hunt and outside it alike: no time line, and the
// vigour that the role itself gained.
TEST_F(DungeonCounterTest, AGhostRunsEndShowsItsPassWithTheRolesVigour) {
  for (const bool in_hunt : {false, true}) {
    SCOPED_TRACE(in_hunt ? "in the hunt" : "elsewhere");
    if (in_hunt) {
      EnterSceneOfType(SceneType::ZhongKui);
    } else {
      EnterScene();
    }
    PushGhostRun(0, 35);
    EXPECT_FALSE(IsShown("FuBenStarView")) << "a run under way has no result";
    Push(SCZhuaGuiFbInfo{.reason = SCZhuaGuiFbInfo::kReasonFinished,
                         .zhuagui_info_list = {{.uid = kMainRoleId + 1, .get_huoli = 999},
                                               {.uid = kMainRoleId, .get_huoli = 40}}});
    Step(2);
    ASSERT_TRUE(IsShown("FuBenStarView"));
    EXPECT_FALSE(IsShown("FuBenStarView/rich_tips_1"));
    EXPECT_EQ(TextOf("FuBenStarView/rich_tips_2"), "Vigour gained: 40");
    // The counter exists in the hunt alone, where the finishing record also moves it from 35 to
    // 40.
    if (in_hunt) EXPECT_EQ(TextOf(kVigourDigits), "40");
    // The next round expects no panel before its own finish, so this one is dismissed first.
    Tap("FuBenStarView");
  }
}

// The copper vault's way out is its run's time, or the scene's when the run gives none, and only
// a new one is handed on. Outside the vault its messages only keep the record.
TEST_F(DungeonCounterTest, TheCopperVaultHandsOnOnlyANewKickOutTime) {
  FuBenData& runtime = FuBenData::Instance();
  const int64_t now = Now();
  EnterSceneOfType(SceneType::COPPER_FB);
  Push(SCCoinFBInfo{.time_out_timestamp = 0, .scene_timeout_timestamp = now + 90});
  EXPECT_EQ(runtime.GetOutFbTime(), now + 90);
  // A marker that no message carries: if the vault handed the same time on again, it would
  // overwrite the 1.
  runtime.SetOutFbTime(1);
  Push(SCCoinFBInfo{.cur_wave = 2, .time_out_timestamp = 0, .scene_timeout_timestamp = now + 90});
  EXPECT_EQ(runtime.GetOutFbTime(), 1) << "the same time again is not handed on";
  // The run now gives a time of its own, and that goes before the scene's later one.
  Push(SCCoinFBInfo{.time_out_timestamp = now + 40, .scene_timeout_timestamp = now + 90});
  EXPECT_EQ(runtime.GetOutFbTime(), now + 40);

  EnterSceneOfType(SceneType::ZHUSHENTA_FB);
  runtime.SetOutFbTime(1);
  // This time is new, so inside the vault it would replace the marker; in the tower the 1 must
  // stay.
  Push(SCCoinFBInfo{.time_out_timestamp = now + 20});
  EXPECT_EQ(runtime.GetOutFbTime(), 1);
}

}  // namespace
}  // namespace corvanth
