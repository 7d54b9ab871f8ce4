/*
 * Drives the quintuple experience panel with server messages, activity status changes and taps,
 * then reads back its labels, its counter and the requests sent. The fixture enters a scene and
 * waits for the main buttons, because the panel stays hidden while they are off. SetStatus opens
 * or closes the activity, and Gain feeds experience messages into the counter that the panel
 * draws. The count and the panel's visibility are separate state: hiding the panel leaves the
 * count alone, while a close from the server empties it. The short waits after a status change or
 * a toggle give the view time to follow.
 */
#include "features/growth/quintuple_exp/quintuple_exp_ctrl.h"
#include "features/growth/quintuple_exp/quintuple_exp_view.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_data.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"
#include "protocol/activity_type.h"
#include "protocol/fight.h"
#include "protocol/knapsack.h"
#include "protocol/shop.h"
#include "support/scene_fixture.h"

namespace corvanth {
namespace {

// The item that the left button buys from the shop, or uses from the knapsack once one is held.
constexpr int kLeftPotion = 23048;

// The duration travels in milliseconds as the effect's only parameter, so 600000 stands for ten
// minutes.
FightEffect Potion(int key, int client_type, int64_t milliseconds) {
  return {.param_list = {milliseconds}, .unique_key = key, .client_effect_type = client_type};
}

class QuintupleExpTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    EnterScene();
    ASSERT_TRUE(WaitFor([] { return MainuiData::Instance().is_mianui_showbtn_on; }, 10));
  }

  static QuintupleExpCtrl& Ctrl() { return QuintupleExpCtrl::Instance(); }

  void SetStatus(ACTIVITY_STATUS status) {
    // Half an hour ahead, so that the time shown cannot run out during a test that does not mean
    // it to.
    const auto end = static_cast<int64_t>(TimeCtrl::GetServerTime()) + 1800;
    ActivityData::Instance().SetActivityStatus(ACTIVITY_TYPE::QUINTUPLE_EXP, status, end);
    Wait(0.2);
  }

  void Gain(int64_t delta, EXP_ADD_REASON reason = EXP_ADD_REASON::EXP_ADD_REASON_KILL_MONSTER) {
    // The total stays at 1000 whatever the delta is, so the expected counts can come only from
    // adding up the deltas.
    Push(SCChaExpChange{.delta = delta, .reason = reason, .exp = 1000});
  }
};

TEST_F(QuintupleExpTest, KillExperienceCountsInTenThousandsWhileTheActivityIsOpen) {
  Gain(50000);  // Before it opens.
  SetStatus(ACTIVITY_STATUS::OPEN);
  ASSERT_TRUE(IsShown("QuintupleExpView/label_exp"));
  EXPECT_FALSE(MainuiData::Instance().is_task_follow_wanted) << "it takes the task panel's place";
  // One point short of a full ten thousand, so the label stays at zero, but the points are kept
  // for the next gain.
  Gain(9999);
  EXPECT_EQ(TextOf("QuintupleExpView/label_exp"), "0K");
  // 9999 + 113457 = 123456, which is 12 full ten thousands and reads "120K". Dropping the earlier
  // remainder would give 11, and counting the 70000 of the other reason would give 19.
  Gain(113457);
  Gain(70000, EXP_ADD_REASON::EXP_ADD_REASON_OTHER);
  EXPECT_EQ(TextOf("QuintupleExpView/label_exp"), "120K");

  SetStatus(ACTIVITY_STATUS::STANDY);  // Ignored.
  EXPECT_EQ(Ctrl().Data().GetExpNum(), 12);
  SetStatus(ACTIVITY_STATUS::CLOSE);
  EXPECT_FALSE(IsShown("QuintupleExpView"));
  EXPECT_TRUE(MainuiData::Instance().is_task_follow_wanted);
  SetStatus(ACTIVITY_STATUS::OPEN);
  EXPECT_EQ(TextOf("QuintupleExpView/label_exp"), "0K");
}

TEST_F(QuintupleExpTest, TheMainButtonsDecideWhileOpenAndNeverBringAClosedPanelBack) {
  SetStatus(ACTIVITY_STATUS::OPEN);
  ASSERT_TRUE(IsShown("QuintupleExpView"));
  hud::ChangeBottomOnOffBtnState();  // The menu opens over the main buttons.
  Wait(0.2);
  EXPECT_FALSE(MainuiData::Instance().is_mianui_showbtn_on);
  EXPECT_FALSE(IsShown("QuintupleExpView"));
  Gain(20000);  // Counted while hidden.
  hud::ChangeBottomOnOffBtnState();
  Wait(0.2);
  EXPECT_EQ(TextOf("QuintupleExpView/label_exp"), "20K");

  SetStatus(ACTIVITY_STATUS::CLOSE);
  // Two toggles leave the main buttons shown again, the very state in which an open activity would
  // show its panel.
  hud::ChangeBottomOnOffBtnState();
  hud::ChangeBottomOnOffBtnState();
  Wait(0.2);
  EXPECT_FALSE(IsShown("QuintupleExpView"));
}

// The time shown running out closes the panel only: the server's close empties the counter.
TEST_F(QuintupleExpTest, TheEndOfTheTimeShownClosesThePanelAndKeepsTheCount) {
  // SetStatus is bypassed here because its half hour is too long: this end has to pass during the
  // test.
  const auto end = static_cast<int64_t>(TimeCtrl::GetServerTime()) + 5;
  ActivityData::Instance().SetActivityStatus(ACTIVITY_TYPE::QUINTUPLE_EXP, ACTIVITY_STATUS::OPEN,
                                             end);
  Wait(0.2);
  Gain(30000);
  // Outlasts the five seconds, with no close sent by the server.
  Wait(6);
  EXPECT_FALSE(IsShown("QuintupleExpView"));
  EXPECT_TRUE(MainuiData::Instance().is_task_follow_wanted) << "the task panel comes back";
  // Off and on again: the return of the main buttons must not revive a panel whose time has run
  // out.
  hud::ChangeBottomOnOffBtnState();
  hud::ChangeBottomOnOffBtnState();
  Wait(0.2);
  EXPECT_FALSE(IsShown("QuintupleExpView"));
  EXPECT_TRUE(MainuiData::Instance().is_task_follow_wanted);
  Gain(20000);  // Still counted: the activity is open.
  EXPECT_EQ(Ctrl().Data().GetExpNum(), 5);

  SetStatus(ACTIVITY_STATUS::OPEN);
  EXPECT_EQ(TextOf("QuintupleExpView/label_exp"), "50K") << "a second opening keeps the count";
  SetStatus(ACTIVITY_STATUS::CLOSE);
  EXPECT_EQ(Ctrl().Data().GetExpNum(), 0);
}

TEST_F(QuintupleExpTest, EachPotionCountsDownOnItsOwn) {
  SetStatus(ACTIVITY_STATUS::OPEN);
  Push(SCEffectList{kMainObjId,
                    {Potion(1, EFFECT_CLIENT_TYPE::ECT_ITEM_EXP1, 600000),
                     Potion(2, EFFECT_CLIENT_TYPE::ECT_ITEM_EXP2, 20000)}});
  Wait(30);
  // Another change of the list: the left one was received 30 s ago, the right one has ended.
  Push(SCEffectInfo{kMainObjId, Potion(3, 3001, 0)});
  // 600 s less the 30 s waited leaves 570 s, or 09:30. Restarting the countdown at the second
  // message would show the full ten minutes instead.
  EXPECT_EQ(TextOf("QuintupleExpView/label_timer1"), "09:30");
  EXPECT_EQ(TextOf("QuintupleExpView/label_timer2"), "00:00:00");
  Push(SCEffectList{kMainObjId,
                    {Potion(1, EFFECT_CLIENT_TYPE::ECT_ITEM_EXP1, 600000),
                     Potion(2, EFFECT_CLIENT_TYPE::ECT_ITEM_EXP2, 300000)}});
  Wait(2);
  // Two seconds after a fresh start the label may be one tick behind, so both 58 and 59 are
  // accepted.
  EXPECT_THAT(TextOf("QuintupleExpView/label_timer1"), testing::MatchesRegex("09:5[89]"));
  EXPECT_THAT(TextOf("QuintupleExpView/label_timer2"), testing::MatchesRegex("04:5[89]"))
      << "both run at once";
}

TEST_F(QuintupleExpTest, APotionButtonBuysWhenNoneIsHeldAndUsesOneOnceItArrives) {
  SetStatus(ACTIVITY_STATUS::OPEN);
  EXPECT_EQ(TextOf("QuintupleExpView/btn_l_employ"), "Buy");
  // Drops the requests sent while the scene and the activity opened, so that the counts below
  // cover the tap alone.
  Sent().Clear();
  Tap("QuintupleExpView/btn_l_employ");
  ASSERT_EQ(Sent().Count<CSShopBuy>(), 1);
  EXPECT_EQ(Sent().Last<CSShopBuy>()->item_id, kLeftPotion);
  EXPECT_EQ(Sent().Count<CSUseItem>(), 0);

  // Two potions in grid 4. The use request must name that grid, not the item id, and take one
  // potion rather than the whole stack.
  Push(SCKnapsackInfoAck{40, 40, {{4, {.item_id = kLeftPotion, .num = 2, .index = 4}}}});
  Wait(0.2);
  EXPECT_EQ(TextOf("QuintupleExpView/btn_l_employ"), "Use");
  EXPECT_EQ(TextOf("QuintupleExpView/lbl_more_num1"), "Held: 2");
  Sent().Clear();
  Tap("QuintupleExpView/btn_l_employ");
  EXPECT_EQ(Sent().Count<CSShopBuy>(), 0);
  ASSERT_EQ(Sent().Count<CSUseItem>(), 1);
  EXPECT_EQ(Sent().Last<CSUseItem>()->index, 4);
  EXPECT_EQ(Sent().Last<CSUseItem>()->num, 1);
}

TEST_F(QuintupleExpTest, TheHangUpSpotIsTheRowOfExactlyTheRolesLevel) {
  const std::optional<GuaJiPos> spot = Ctrl().Data().GetGuaJiPos(3);
  ASSERT_TRUE(spot);
  EXPECT_EQ(spot->task_id, QuintupleExpData::kGuaJiTaskId);
  EXPECT_EQ(spot->scene_id, 102);
  EXPECT_EQ(spot->x, 34);
  EXPECT_EQ(spot->y, 38);
  // No row has this level, and the lookup returns nothing rather than the nearest row.
  EXPECT_FALSE(Ctrl().Data().GetGuaJiPos(1001));
  EXPECT_EQ(Ctrl().Data().GetHangBeginCalcTime(), 300);
}

}  // namespace
}  // namespace corvanth
