/*
 * Plays the arena's prepare panel, its result panel and its scene mark on an entered scene. The
 * controller opens the first panel and pushed messages bring the rest; the tests then read nodes
 * by path, tap them or wait for them to close.
 */
#include "features/arenas/kuafu_onevsn_sport/kf_one_vs_n_sport_ctrl.h"
#include "framework/language.h"
#include "protocol/kuafu_1vn.h"
#include "support/scene_fixture.h"
#include "world/actors/main_role.h"

namespace corvanth {
namespace {

class KFOneVsNSportTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    EnterScene();
  }

  static KFOneVsNSportCtrl& Ctrl() { return KFOneVsNSportCtrl::Instance(); }
};

// The table waits 8 seconds and fights 150, counted from the panel's opening.
TEST_F(KFOneVsNSportTest, TheFightingPanelWaitsThenCountsTheFightInTwoDigitsAndCloses) {
  Ctrl().OpenPrepareView();
  Step();
  EXPECT_EQ(TextOf("KFOneVsNSportPrepareView/rich_time2"), "8");
  Wait(3);
  EXPECT_TRUE(KFOneVsNSportCtrl::IsMainRoleInWaitingTime());
  Wait(5.5);
  EXPECT_FALSE(KFOneVsNSportCtrl::IsMainRoleInWaitingTime());
  EXPECT_TRUE(IsShown("KFOneVsNSportPrepareView/layout_fight_time"));
  Wait(135);
  bool two_digits = false;
  // By now 143.5 seconds have been waited, and the loop adds at most 40 × 0.5 = 20 more.
  // Half-second steps cannot skip a figure that stands for a whole second, and a bare "9" would
  // not match.
  for (int step = 0; step < 40 && IsShown("KFOneVsNSportPrepareView"); ++step) {
    two_digits = two_digits || TextOf("KFOneVsNSportPrepareView/rich_time") == "09";
    Wait(0.5);
  }
  EXPECT_TRUE(two_digits);
  EXPECT_FALSE(IsShown("KFOneVsNSportPrepareView"));
  EXPECT_FALSE(KFOneVsNSportCtrl::IsMainRoleInWaitingTime());
}

TEST_F(KFOneVsNSportTest, TheResultSaysWinOrLossAndClosesOnATapOrAfterTenSeconds) {
  Push(SCCross1vNFightingResultToRole{.result = 1});
  Step();
  EXPECT_TRUE(Shows(Lang("KuafuOneVsN", "Finish2")));
  Tap("KFOneVsNSportFisish/layout_txt_end");
  EXPECT_FALSE(IsShown("KFOneVsNSportFisish"));
  // Nothing taps this second result, so only its own timer can close it.
  Push(SCCross1vNFightingResultToRole{.result = 0});
  Step();
  EXPECT_TRUE(Shows(Lang("KuafuOneVsN", "Finish1")));
  Wait(10.5);
  EXPECT_FALSE(IsShown("KFOneVsNSportFisish"));
}

TEST_F(KFOneVsNSportTest, TheSceneMarkBecomesTheRolesSide) {
  Push(SCRoleSceneExtraInfo{.scene_special_param = 3});
  Step();
  EXPECT_EQ(Hero().GetVo().special_param, 3);
}

}  // namespace
}  // namespace corvanth
