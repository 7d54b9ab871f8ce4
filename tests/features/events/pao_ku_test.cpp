/*
 * Checks the client's side of the sword race: how its record takes in server messages, how the
 * skill bar and the take-off countdown follow scene and phase, and when a skill is cast. PaoKuTest
 * pushes each message itself against a fixed clock, so it can also send partial or empty ones.
 * PaoKuRaceTest enters the race on the practice server and waits for the phases to come by
 * themselves.
 */
#include "features/events/activity/activity_api.h"
#include "features/events/activity/daily_activity_protocols.h"
#include "features/events/paoku/pao_ku_ctrl.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "protocol/activity_type.h"
#include "protocol/fight.h"
#include "protocol/server_time.h"
#include "support/scene_fixture.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr double kNow = 1'800'000'000;
constexpr int kCourse = 6301;
// The status in which a tap casts a held skill; with status 0 the same tap only shows a tip.
constexpr int kFlying = 2;

std::string SkillPath(int index) { return Format("btn_paoku_skill_%d", index); }

class PaoKuTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // Fixes the clock, so that a start at kNow + 30 lies ahead and a start at 1 lies in the past.
    Push(SCTimeAck{.server_time = kNow});
  }

  static PaoKuData& Data() { return PaoKuCtrl::Instance().Data(); }
  static PushButton* Skill(int index) {
    return dynamic_cast<PushButton*>(FindNode(SkillPath(index)));
  }
  static std::string TakeOffCountDown() {
    return LangAt("Notice", "CountDownKinds", SCENE_NOR_CD_TYPE::TIME_LEFT);
  }
};

TEST_F(PaoKuTest, EachMessageReplacesOnlyWhatItCarries) {
  Push(SCYujianQiumingshanRankInfo{.rank_list = {{.uid = 7, .user_name = "Jade Kite"}}});
  // An empty list replaces the earlier one; entries are not merged.
  Push(SCYujianQiumingshanRankInfo{});
  EXPECT_TRUE(Data().GetYujianQiumingshanRankInfo().empty());

  EXPECT_FALSE(Data().GetSkillList().has_value()) << "nothing before the first own-race message";
  Push(SCYujianQiumingshanInfo{.have_skill_flag = std::vector<int>{1, 0}, .rank = 3});
  ASSERT_TRUE(Data().GetSkillList().has_value());
  // The skill list is optional in the message. Leaving it out empties the record's list while rank
  // moves on to 4; the buttons of the bar, by contrast, keep their look after such a message.
  Push(SCYujianQiumingshanInfo{.rank = 4});
  EXPECT_FALSE(Data().GetSkillList().has_value());
  EXPECT_EQ(Data().GetYujianQiumingshanInfo().rank, 4);

  EXPECT_EQ(Data().paoku_time(), 0);
  Push(SCYujianQiumingshanPhase{.activity_phase = 0, .start_run_time = 1'800'000'030});
  EXPECT_EQ(Data().paoku_time(), 1'800'000'030);
  Push(SCYujianQiumingshanPickSkill{.role_objid = 5, .skill_objid = 9});
  EXPECT_EQ(Data().GetYujianQiumingshanPickSkill().skill_objid, 9);
}

TEST_F(PaoKuTest, TheCourseCountsDownToTakeOffAndOpensTheBarUntilItIsLeft) {
  EnterScene();
  // Sent before the course is entered, so the countdown has to start from the stored phase and not
  // from a message that arrives on the course.
  Push(SCYujianQiumingshanPhase{.activity_phase = 0,
                                .start_run_time = static_cast<int64_t>(kNow) + 30});
  EnterScene(kCourse, {80, 66});
  Wait(0.5);
  EXPECT_TRUE(PaoKuCtrl::Instance().IsSkillBarOpen());
  EXPECT_TRUE(Shows(TakeOffCountDown()));
  EXPECT_EQ(TextOf("lbl_paoku_phase"), Lang("PaoKu", "Phase", Lang("PaoKu", "Phase0")));
  // A start of 1 is long past, so entering the course again below finds nothing to count down to.
  Push(SCYujianQiumingshanPhase{.activity_phase = 1, .start_run_time = 1});
  EXPECT_EQ(TextOf("lbl_paoku_phase"), Lang("PaoKu", "Phase", Lang("PaoKu", "Phase1")));

  EnterScene();
  EXPECT_FALSE(PaoKuCtrl::Instance().IsSkillBarOpen());
  EnterScene(kCourse, {80, 66});
  Wait(0.5);
  EXPECT_FALSE(Shows(TakeOffCountDown())) << "the take-off is past";
}

TEST_F(PaoKuTest, HeldSkillsCastOnlyWhileTheSwordsFly) {
  EnterScene(kCourse, {80, 66});
  // The helper below uses the buttons without a null check, so a bar that was not built has to
  // stop the test here.
  ASSERT_NE(Skill(0), nullptr);
  // Taking the array by reference fixes its length, so a list with too few or too many entries
  // does not compile. A lit button is enabled and not gray, an unlit one the reverse.
  const auto expect_lit = [](const bool(&lit)[PaoKuSkillBar::kSkillCount]) {
    for (int i = 0; i < PaoKuSkillBar::kSkillCount; ++i) {
      EXPECT_EQ(Skill(i)->IsEnabled(), lit[i]) << i;
      EXPECT_EQ(Skill(i)->IsGray(), !lit[i]) << i;
    }
  };
  constexpr bool kAsBuilt[] = {true, true, true, true, true, true, true};
  SCOPED_TRACE("before any list of held skills the buttons keep their look");
  expect_lit(kAsBuilt);
  Push(SCYujianQiumingshanInfo{.status = 0, .have_skill_flag = std::vector<int>{1, 0, 1}});
  // The message carries flags for three skills of seven; those past its end count as not held.
  constexpr bool kHeld[] = {true, false, true, false, false, false, false};
  expect_lit(kHeld);
  Push(SCYujianQiumingshanInfo{.status = 0, .have_skill_flag = std::vector<int>{}});
  Push(SCYujianQiumingshanInfo{.status = 0});
  SCOPED_TRACE("an empty list or none changes nothing");
  expect_lit(kHeld);
  Sent().Clear();
  // Skill 0 is held and its button lit, so what stops the cast is the status.
  Tap("btn_paoku_skill_0");
  EXPECT_EQ(Sent().Count<CSPerformSkillReq>(), 0);
  EXPECT_TRUE(Shows(Lang("PaoKu", "SkillTip1")));

  Push(SCYujianQiumingshanInfo{.status = kFlying, .have_skill_flag = std::vector<int>{1, 0, 1}});
  Tap("btn_paoku_skill_2");
  Wait(1);
  const std::optional<CSPerformSkillReq> cast = Sent().Last<CSPerformSkillReq>();
  ASSERT_TRUE(cast.has_value());
  EXPECT_EQ(cast->skill_index, 2);
  EXPECT_EQ(cast->is_specialskill, 1);
  EXPECT_EQ(cast->target_id, 0);
}

}  // namespace
}  // namespace corvanth

namespace corvanth {
namespace {

class PaoKuRaceTest : public PracticeTest {
 protected:
  static PushButton* Skill(int index) {
    return dynamic_cast<PushButton*>(FindNode(SkillPath(index)));
  }
};
constexpr int kCourseScene = 6301;

TEST_F(PaoKuRaceTest, TheVeteranFliesTheCourseFromTheGateToTheFinish) {
  Play("enter veteran\n/gm activitynextstate:20\n/gm activitynextstate:20");
  activities::SendActivityEnterReq(ACTIVITY_TYPE::ACTIVITY_PAOKU);
  ASSERT_TRUE(WaitFor([] { return IsShown("lbl_paoku_phase"); }, 20));
  EXPECT_EQ(Scene::Instance().GetSceneId(), kCourseScene);
  EXPECT_EQ(TextOf("lbl_paoku_phase"), Lang("PaoKu", "Phase", Lang("PaoKu", "Phase0")));
  // The practice server has sent a list by now, so the button is off; with no list at all it would
  // have kept its lit look.
  EXPECT_FALSE(Skill(0)->IsEnabled()) << "nothing is held at the gate";
  // Nothing is pushed here: the phase changes when the server's own countdown ends, hence the long
  // limit.
  ASSERT_TRUE(WaitFor(
      [] { return TextOf("lbl_paoku_phase") == Lang("PaoKu", "Phase", Lang("PaoKu", "Phase1")); },
      40));
  EXPECT_TRUE(Skill(0)->IsEnabled());
  SaveShot("sword_race_flying");
}

}  // namespace
}  // namespace corvanth
