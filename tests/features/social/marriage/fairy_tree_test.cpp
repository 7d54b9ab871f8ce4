/*
 * Checks the fairy tree's data, its online, draw and upgrade pages, and above all the automatic
 * upgrade. That run is a loop between client and server: one request goes out, a success schedules
 * the next after a short gap, and a refusal or leaving the page ends it. Tests push the server's
 * answers themselves and count the upgrade requests sent, so timing matters wherever a step is
 * pending. The fixture clears the sent requests once the scene is entered, which lets those counts
 * start from zero.
 */
#include "protocol/fairy_tree.h"

#include <functional>

#include "base/format.h"
#include "engine/nodes/sprite.h"
#include "features/social/marriage/fairy_tree/fairy_tree_ctrl.h"
#include "features/social/marriage/fairy_tree/fairy_tree_pages.h"
#include "features/social/marriage/fairy_tree/fairy_tree_upgrade_page.h"
#include "features/social/marriage/marry_ctrl.h"
#include "framework/language.h"
#include "protocol/operate_result.h"
#include "support/scene_fixture.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

namespace Req = FAIRY_TREE_REQ_TYPE;

constexpr int kTreeItem = 22000;
constexpr int kUnknownSeq = 77;

class FairyTreeTest : public SceneTest {
 protected:
  void SetUp() override {
    StartClient();
    EnterScene();
    Sent().Clear();
  }
  static FairyTreeCtrl& Ctrl() { return FairyTreeCtrl::Instance(); }
  void Open(int tab) {
    Ctrl().Open(tab);
    Wait(0.5);
  }
  // Picks the upgrade requests out of everything sent since the last clear, so other tree requests
  // do not disturb the counts.
  std::vector<CSFairyTreeOperaReq> Upgrades() {
    std::vector<CSFairyTreeOperaReq> steps;
    for (const CSFairyTreeOperaReq& request : Sent().All<CSFairyTreeOperaReq>()) {
      if (request.req_type == Req::FAIRY_TREE_REQ_TYPE_UPGRADE) steps.push_back(request);
    }
    return steps;
  }
  // The grade pushed is below the top one, otherwise the button would be locked. Confirming the
  // alert sends the first request at once, so a run begins with a count of 1.
  void StartAutoUpgrade() {
    Push(SCFairyTreeAllInfo{.level = 2, .grade = 3, .grade_val = 400});
    Open(FairyTreePages::kUpgrade);
    Tap("MarryView/btn_onekey_upgrade");
    Tap("Alert/btn_ok");
  }
  // Brings a run to the point where one step is scheduled but not yet sent, calls leave, then
  // checks that this step goes out once and that its answer starts nothing new.
  void LeaveMidRun(const std::function<void()>& leave) {
    StartAutoUpgrade();
    Push(SCOperateResult{MODULE_OPERATE_TYPE::OP_FAIRYTREE_UPGRADE, 1});
    // Goes frame by frame and stops as soon as the second request appears. A longer fixed wait
    // would use up the gap that has to be still running when the next success is heard.
    for (int frame = 0; frame < 30 && Upgrades().size() < 2; ++frame) Step(1);
    ASSERT_EQ(Upgrades().size(), 2u);
    // A success heard at once: the next step waits out its gap after the request before it.
    Ctrl().Pages().OnFairyTreeUpgadeResult(1);
    // The success was handed to the page directly, so no frame has passed and the step is still
    // waiting. The leave call must come before the next frame is stepped.
    ASSERT_TRUE(Ctrl().Pages().AutoUpgrade().HasPendingStep());
    // Counted before leaving, so that exactly one more request can be demanded afterwards.
    const size_t sent = Upgrades().size();
    leave();
    EXPECT_FALSE(Ctrl().Pages().AutoUpgrade().Running());
    Wait(1);
    ASSERT_EQ(Upgrades().size(), sent + 1) << "the step already scheduled still goes out";
    EXPECT_EQ(Upgrades().back().param_1, 1);
    Push(SCOperateResult{MODULE_OPERATE_TYPE::OP_FAIRYTREE_UPGRADE, 1});
    Wait(0.5);
    EXPECT_EQ(Upgrades().size(), sent + 1) << "no run is left to go on";
  }
  // A button that cannot be found counts as disabled.
  static bool Enabled(std::string_view path) {
    auto* button = dynamic_cast<PushButton*>(FindNode(path));
    return button && button->IsEnabled();
  }
};

TEST_F(FairyTreeTest, BeforeAnyWordTheTreeIsAtLevelOneGradeZeroWithNothingDrawn) {
  const FairyTreeData& data = Ctrl().Data();
  EXPECT_EQ(std::tuple(data.Level(), data.Grade(), data.GradeVal(), data.GetFairyTreeScoreInfo()),
            std::tuple(1, 0, 0, int64_t{0}));
  EXPECT_TRUE(data.GetRewardData().empty());
  EXPECT_EQ(data.GetMaxGrade(), 10);
  EXPECT_EQ(data.GetRewardShowData().size(), 3u);
  Open(FairyTreePages::kLevel);
  EXPECT_TRUE(TextOf("MarryView/lbl_tree_level").empty())
      << "the online page waits for the tree's first word";
  EXPECT_TRUE(TextOf("MarryView/lbl_gift_time").empty());
}

// 100 stands for the first-draw reward; a seq that no row has is left out, not shown as nothing.
TEST_F(FairyTreeTest, TheLastDrawShowsItsRowsAndSkipsASeqWithoutOne) {
  Push(SCFairyTreeDrawRewardInfo{.reward_count = 3, .reward_seq_list = {100, kUnknownSeq, 21}});
  Step(2);
  const std::vector<ItemDataWrapper> rewards = Ctrl().Data().GetRewardData();
  // Three seqs go in and two rewards come out: 100 gives the first-draw item, 77 is skipped, and
  // 21 moves up to second place.
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(rewards[0].item_id, Ctrl().Data().GetOtherCfg().first_draw_reward_item.item_id);
  EXPECT_EQ(rewards[1].item_id, kTreeItem);

  Ctrl().OpenTipView();
  Wait(0.5);
  EXPECT_TRUE(IsShown("FairyTreeTipView/ph_tip_grid"));
}

TEST_F(FairyTreeTest, TheOnlinePageCountsDownToTheGiftAndStopsAtTheTopLevel) {
  struct Case {
    int level;
    int64_t online_seconds;
    bool gift_ready;
    bool can_level_up;
  };
  // The gift needs 180 minutes, or 10800 seconds. The cases stand at 10700, exactly 10800 and
  // 10805, so the limit itself must already count as ready.
  const int64_t due = 180 * 60;
  for (const Case& c : {Case{3, due - 100, false, true}, Case{3, due, true, true},
                        Case{10, due + 5, true, false}}) {
    // Level and time are packed into one number for the failure message; the first case reads
    // 310700.
    SCOPED_TRACE(c.level * 100000 + c.online_seconds);
    Push(SCFairyTreeAllInfo{.cur_gold_can_fetch = 0,
                            .cur_coin_can_fetch = 0,
                            .online_time_s_for_gift = c.online_seconds,
                            .level = c.level});
    Open(FairyTreePages::kLevel);
    EXPECT_EQ(IsShown("MarryView/btn_get_reward"), c.gift_ready);
    EXPECT_EQ(TextOf("MarryView/lbl_gift_time") == "00:00:00", c.gift_ready);
    EXPECT_EQ(Enabled("MarryView/btn_level_up"), c.can_level_up);
    // At level 10 there is no next level, so its yield and its cost are left blank along with the
    // locked button.
    EXPECT_EQ(TextOf("MarryView/lbl_next_coin_yield").empty(), !c.can_level_up);
    EXPECT_EQ(TextOf("MarryView/lbl_stuff_num").empty(), !c.can_level_up);
  }
  // Both amounts to fetch are 0 in the last push, and the request goes out all the same.
  Tap("MarryView/btn_onekey_get");
  EXPECT_EQ(Sent().Last<CSFairyTreeOperaReq>()->req_type,
            Req::FAIRY_TREE_REQ_TYPE_FETCH_MONEY_REWARD);
}

TEST_F(FairyTreeTest, ChoosingTheOtherDrawAsksAgainAfterDontAskAgain) {
  Open(FairyTreePages::kLottery);
  Tap("MarryView/btn_lottery_one");
  ASSERT_TRUE(IsShown("Alert"));
  Tap("Alert/btn_ok");
  EXPECT_EQ(Sent().Last<CSFairyTreeOperaReq>()->req_type, Req::FAIRY_TREE_REQ_TYPE_DRAW_ONCE);
  Tap("MarryView/btn_lottery_ten");
  EXPECT_TRUE(IsShown("Alert")) << "the tick of the one-draw question is cleared";
  Tap("Alert/btn_ok");
  EXPECT_EQ(Sent().Last<CSFairyTreeOperaReq>()->req_type, Req::FAIRY_TREE_REQ_TYPE_DRAW_TEN_TIMES);
}

// Each success lets the next step go; a refusal ends the run and gives the buttons back.
TEST_F(FairyTreeTest, AnAutomaticUpgradeStepsOnEachSuccessUntilARefusal) {
  StartAutoUpgrade();
  ASSERT_EQ(Upgrades().size(), 1u);
  EXPECT_FALSE(Enabled("MarryView/btn_upgrade"));
  // Three successes bring the count from 1 to 4. Checking after each shows that one answer
  // releases one step, and the wait of 0.3 seconds covers the gap between steps.
  for (size_t step = 2; step <= 4; ++step) {
    Push(SCOperateResult{MODULE_OPERATE_TYPE::OP_FAIRYTREE_UPGRADE, 1});
    Wait(0.3);
    EXPECT_EQ(Upgrades().size(), step);
  }
  // A step sent by the run carries 1 in its first parameter.
  for (const CSFairyTreeOperaReq& request : Upgrades()) EXPECT_EQ(request.param_1, 1);

  // A result of 0 is the refusal. The count must stay at 4 even after a wait longer than the gap.
  Push(SCOperateResult{MODULE_OPERATE_TYPE::OP_FAIRYTREE_UPGRADE, 0});
  Wait(0.5);
  EXPECT_EQ(Upgrades().size(), 4u);
  EXPECT_TRUE(Enabled("MarryView/btn_upgrade"));
  EXPECT_FALSE(Ctrl().Pages().AutoUpgrade().Running());
}

// Closing the window, or turning to another of its tabs, ends the run; the step already scheduled
// still goes out once, and its answer schedules nothing more.
TEST_F(FairyTreeTest, ClosingTheWindowEndsTheRunAfterItsPendingStep) {
  LeaveMidRun([] { MarryCtrl::Instance().View().Close(); });
}

TEST_F(FairyTreeTest, TurningToAnotherTabEndsTheRunAfterItsPendingStep) {
  // At once, as a tap would, before the pending step comes due.
  LeaveMidRun([] { MarryCtrl::Instance().Open(FairyTreePages::kLottery); });
}

TEST_F(FairyTreeTest, ResultsWithoutARunChangeNothing) {
  Open(FairyTreePages::kUpgrade);
  // Both a refusal and a success are tried, since a success that arrives with no run behind it
  // must not start one.
  for (const int result : {0, 1}) {
    Push(SCOperateResult{MODULE_OPERATE_TYPE::OP_FAIRYTREE_UPGRADE, result});
    Wait(0.3);
  }
  EXPECT_TRUE(Upgrades().empty());
  EXPECT_TRUE(Enabled("MarryView/btn_onekey_upgrade"));
}

// The first redraw compares against 100, so it floats 50; a jump of 150 floats nothing.
TEST_F(FairyTreeTest, OnlyASmallRiseFloatsAndTheTopGradeLocksBothButtons) {
  Push(SCFairyTreeAllInfo{.grade = 2, .grade_val = 150});
  Open(FairyTreePages::kUpgrade);
  auto* page =
      MarryCtrl::Instance().View().FindPage<FairyTreeUpgradePage>(FairyTreePages::kUpgrade);
  ASSERT_NE(page, nullptr);
  // From 150 to 300 is the jump that stays silent, but it still moves the base: 330 then floats
  // 30. Against the old base it would be 180 and float nothing.
  for (const int grade_val : {300, 330}) {
    Push(SCFairyTreeAllInfo{.grade = 2, .grade_val = grade_val});
    Wait(0.3);
  }
  EXPECT_EQ(page->Floats(), (std::vector<int>{50, 30}));
  // A hidden picture reads as empty, the same as a missing one, which is how the absent tens digit
  // is checked.
  const auto picture = [](std::string_view node) {
    const auto* image = dynamic_cast<const Sprite*>(FindNode(Format("MarryView/%s", node)));
    return image && image->IsVisible() ? image->PicturePath() : "";
  };
  EXPECT_EQ(picture("img_jie2"), "res/xui/common/num_gold_2.png") << "the grade in digits";
  EXPECT_EQ(picture("img_jie1"), "") << "no tens below ten";
  // Grade 10 is both the top grade and the first with two digits, so this push covers the locked
  // buttons and the tens picture together.
  Push(SCFairyTreeAllInfo{.grade = 10, .grade_val = 0});
  Wait(0.3);
  EXPECT_EQ(TextOf("MarryView/lbl_upgrade_progress"), "-/-");
  EXPECT_EQ(TextOf("MarryView/lbl_upgrade_stuff"), "-/-");
  EXPECT_EQ(TextOf("MarryView/btn_upgrade"), Lang("Common", "MaxGrade"));
  EXPECT_FALSE(Enabled("MarryView/btn_upgrade"));
  EXPECT_FALSE(Enabled("MarryView/btn_onekey_upgrade"));
  EXPECT_EQ(std::tuple(picture("img_jie1"), picture("img_jie2")),
            std::tuple(std::string("res/xui/common/num_gold_1.png"),
                       std::string("res/xui/common/num_gold_0.png")));
  SaveShot("fairy_tree_grade");
  // The handler is called directly because the locked buttons no longer offer a way to reach it.
  Ctrl().Pages().AutoUpgrade().OnTreeUppGradeHandler(false);
  EXPECT_TRUE(Upgrades().empty()) << "no step is sent from the top grade";
}

}  // namespace
}  // namespace corvanth
