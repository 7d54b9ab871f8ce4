/*
 * Plays the all-day map's entry, finish and revive views, together with its stored data and its
 * scene logic. Figures enter through OnCrossBossPlayerInfo, which may also open the finish view,
 * or straight through Data() when a test wants the stored values alone. The views are then opened
 * by the controller and read by node path. The fixture overrides the cross-server start, so a hop
 * is seen as an entry in hops_.
 */
#include <string>
#include <vector>

#include "features/arenas/kuafu_allday_map/kf_all_day_map_scene_logic.h"
#include "features/arenas/kuafu_allday_map/kuafu_allday_map_ctrl.h"
#include "features/arenas/kuafu_allday_map/kuafu_allday_map_fuhuo_view.h"
#include "features/dungeons/scene/task_follow_panel.h"
#include "features/hud/hud_api.h"
#include "features/hud/map/map_seams.h"
#include "framework/language.h"
#include "player/activity/activity_seams.h"
#include "protocol/activity_type.h"
#include "protocol/game_enum.h"
#include "protocol/mainui.h"
#include "support/scene_fixture.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

class KuafuAllDayMapTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    EnterScene();
    // The token is a member so that the override lasts beyond SetUp. Only the activity type is
    // recorded; the second argument is dropped.
    hop_ = ActivitySeams::Instance().cross_start.Override(
        [this](int type, int) { hops_.push_back(type); });
  }

  static KuafuAllDayMapCtrl& Ctrl() { return KuafuAllDayMapCtrl::Instance(); }

  Token hop_;
  std::vector<int> hops_;
};

TEST_F(KuafuAllDayMapTest, TheEntryShowsNoStandingUntilItIsWholeAndHopsToTheMap) {
  Ctrl().OpenBuyView();
  Step(2);
  const std::string none = Lang("AllDayMap", "None");
  EXPECT_EQ(TextOf("KuafuAllDayMapBuyView/label_cur_score"), none);
  Ctrl().OnCrossBossPlayerInfo(
      {.cur_score = 1860, .left_relive_times = 2, .cur_honor = 420, .cur_elite_honor = 35});
  Step(2);
  EXPECT_EQ(TextOf("KuafuAllDayMapBuyView/label_cur_score"), "1860");
  EXPECT_EQ(TextOf("KuafuAllDayMapBuyView/label_cur_honor"), "420");
  EXPECT_EQ(TextOf("KuafuAllDayMapBuyView/label_cur_elite_honor"), "35");
  Tap("KuafuAllDayMapBuyView/btn_enter_scene");
  EXPECT_EQ(hops_, std::vector<int>{ACTIVITY_TYPE::KF_BOSS});
  // The hop does not close the entry by itself.
  EXPECT_TRUE(IsShown("KuafuAllDayMapBuyView"));
}

TEST_F(KuafuAllDayMapTest, EveryCloseOfTheEntryCallsTheStoredFunctionOnce) {
  int closes = 0;
  // Set once, outside the loop: a close must not use the function up, so the count has to equal
  // the round each time.
  Ctrl().SetCloseBuyViewCallBack([&closes] { ++closes; });
  for (int round = 1; round <= 3; ++round) {
    Ctrl().OpenBuyView();
    Step(2);
    Ctrl().CloseBuyView();
    Step(2);
    EXPECT_EQ(closes, round);
  }
}

// Reached over the world map, the entry opens where the portrait landed, and closing it puts the
// portrait back on the role's own place.
TEST_F(KuafuAllDayMapTest, TheWorldMapsPlaceOpensTheEntryAndHearsItClose) {
  const MapDestination* place = MapSeams::Instance().destinations.Find(6104);
  ASSERT_NE(place, nullptr);
  // Both functions are called or relied on below, so the test stops here if either is unset.
  ASSERT_TRUE(place->after_travel && place->when_closed);
  int placed = 0;
  // Registered before go(), so that a call made by the opening itself would show in the count of 0
  // below.
  place->when_closed([&placed] { ++placed; });
  place->go();
  Step(2);
  EXPECT_TRUE(IsShown("KuafuAllDayMapBuyView"));
  EXPECT_EQ(placed, 0);
  Ctrl().CloseBuyView();
  Step(2);
  EXPECT_EQ(placed, 1);
}

TEST_F(KuafuAllDayMapTest, OnlyAFinishReasonOpensTheFinishView) {
  // The score is 90 in both reports, and reason 2 opens nothing while reason 1 does.
  Ctrl().OnCrossBossPlayerInfo({.cur_score = 90, .notify_reason = 2});
  Step(2);
  EXPECT_FALSE(IsShown("KuafuAllDayMapFinish"));
  Ctrl().OnCrossBossPlayerInfo(
      {.cur_score = 90, .notify_reason = 1, .cur_honor = 12, .cur_elite_honor = 3});
  Step(2);
  EXPECT_TRUE(IsShown("KuafuAllDayMapFinish"));
  EXPECT_EQ(TextOf("KuafuAllDayMapFinish/label_txt1_cont"), "90");
  EXPECT_EQ(TextOf("KuafuAllDayMapFinish/label_txt4_cont"), "3");
}

TEST_F(KuafuAllDayMapTest, AGivenHonourReplacesItsOwnValueOnly) {
  KuafuAllDayMapData& data = Ctrl().Data();
  EXPECT_FALSE(data.GetCrossBossPlayerInfo().honor.has_value());
  data.SetCrossBossPlayerInfo({.cur_honor = 10, .cur_elite_honor = 4});
  // An empty optional means "leave this one alone". The pair goes from 10 and 4 to 25 and 4, then
  // to 25 and 9.
  data.SetHonorAndEliteHonor(25, std::nullopt);
  EXPECT_EQ(data.GetCrossBossPlayerInfo().honor, 25);
  EXPECT_EQ(data.GetCrossBossPlayerInfo().elite_honor, 4);
  data.SetHonorAndEliteHonor(std::nullopt, 9);
  EXPECT_EQ(data.GetCrossBossPlayerInfo().honor, 25);
  EXPECT_EQ(data.GetCrossBossPlayerInfo().elite_honor, 9);
}

TEST_F(KuafuAllDayMapTest, TheReviveViewNamesTheKillerOrANamelessOneAndCountsRevivesLeft) {
  // No revives left turns the button off, and with no killer's name stored the label falls back to
  // its nameless wording.
  Ctrl().Data().SetCrossBossPlayerInfo({.left_relive_times = 0});
  Ctrl().OpenFuHuoView();
  Step(2);
  const auto* revive =
      dynamic_cast<const PushButton*>(FindNode("KuafuAllDayMapFuhuoView/btn_fuhuo"));
  ASSERT_NE(revive, nullptr);
  EXPECT_FALSE(revive->IsEnabled());
  EXPECT_EQ(TextOf("KuafuAllDayMapFuhuoView/label_killer"),
            "You were struck down by a nameless one.");
  Ctrl().CloseFuHuoView();
  Step(2);
  Ctrl().Data().SetCrossBossPlayerInfo({.left_relive_times = 1});
  Ctrl().Data().SetKillerName("Thorne");
  Ctrl().OpenFuHuoView();
  Step(2);
  // This is the button found at the first opening, so the view has to keep its nodes from the
  // close to this reopening.
  EXPECT_TRUE(revive->IsEnabled());
  EXPECT_EQ(TextOf("KuafuAllDayMapFuhuoView/label_killer"), "You were struck down by Thorne.");
}

TEST_F(KuafuAllDayMapTest, TheShutdownWarningIsKept) {
  EXPECT_FALSE(Ctrl().Data().GetRemainSecond().has_value());
  Push(SCServerShutdownNotify{.remain_second = 240});
  Step();
  EXPECT_EQ(Ctrl().Data().GetRemainSecond(), 240);
}

// No scene type selects the map's own logic, so it is played here on the field by hand.
TEST_F(KuafuAllDayMapTest, TheMapsLogicShowsTheTaskFollowAndIsLeftAsADungeon) {
  // The entry is opened first so that Enter has something to close.
  Ctrl().OpenBuyView();
  Step(2);
  ASSERT_TRUE(IsShown("KuafuAllDayMapBuyView"));
  KfAllDayMapSceneLogic logic;
  logic.SetSceneType(SceneType::KF_BOSS);
  logic.Enter(SceneType::Common, SceneType::KF_BOSS);
  Step(2);
  EXPECT_FALSE(IsShown("KuafuAllDayMapBuyView"));
  EXPECT_TRUE(hud::GetPart<FuBenTaskFollow>());

  // Puts a reward counter on screen for Out to take down.
  UiInstanceMgr::Instance().OpenRewardAction("res/xui/common/coin.png");
  ASSERT_TRUE(IsShown("reward_counter"));
  // Cleared so that the attack mode found below can only come from leaving.
  Sent().Clear();
  logic.Out(SceneType::KF_BOSS, SceneType::Common);
  Step(2);
  EXPECT_FALSE(hud::GetPart<FuBenTaskFollow>());
  EXPECT_FALSE(IsShown("reward_counter"));
  ASSERT_TRUE(Sent().Last<CSSetAttackMode>());
  EXPECT_EQ(Sent().Last<CSSetAttackMode>()->mode, GameEnum::ATTACK_MODE_PEACE);
}

}  // namespace
}  // namespace corvanth
