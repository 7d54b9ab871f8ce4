/*
 * Checks the experience jade: its capacity by level, the free takes by VIP row, the amounts quoted
 * in the window and its silence while switched off. Role level and VIP level are written into the
 * role data before the window opens, the day's takes arrive as day counters, and the stored
 * experience goes straight to the controller's handler. The window is then read through its labels
 * and the alert that asks before gold is spent.
 */
#include "features/growth/exp_jade/jing_yan_yu_ctrl.h"
#include "features/growth/exp_jade/jing_yan_yu_view.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "protocol/day_counter.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

class JingYanYuTest : public ClientTest {
 protected:
  static JingYanYuCtrl& Ctrl() { return JingYanYuCtrl::Instance(); }
  static const JingYanYuData& Data() { return Ctrl().Data(); }

  // The levels must be set before Open, as the window draws from them. The sent log is cleared
  // last, so that counts cover the taps alone.
  void OpenAt(int level, int vip) {
    RoleData::Instance().role_vo.level = level;
    RoleData::Instance().role_vo.vip_level = vip;
    Ctrl().Open();
    ASSERT_TRUE(WaitFor([] { return IsShown("JingYanYuView/btn_take_exp_2"); }, 5));
    Sent().Clear();
  }

  // The first counter covers takes of every kind, the second the one-and-a-half ones.
  void Counters(int takes, int one_and_half) {
    Push(SCDayCounterItemInfo{DAYCOUNT_ID_EXP_JADE_FETCH, takes});
    Push(SCDayCounterItemInfo{DAYCOUNT_ID_EXP_JADE_ONEFIVE_TIMES_FETCH, one_and_half});
  }
};

TEST_F(JingYanYuTest, TheCapacityFollowsTheLevelBandsAndNoRowMeansNone) {
  // The pairs sit at the edges of the bands: 59 ends the first and 60 begins the next, while 200
  // is the last level with a row. Levels 201 and 0 have none and read as 0.
  const std::pair<int, int64_t> caps[] = {{1, 425000},    {59, 425000}, {60, 625000},
                                          {200, 1870000}, {201, 0},     {0, 0}};
  for (const auto& [level, cap] : caps) {
    EXPECT_EQ(Data().GetCurLevelExp(level), cap) << level;
    EXPECT_EQ(Data().GetCurLevelReward(level), cap > 0 ? 50 : 0) << level;
  }
  ASSERT_TRUE(Data().GetVipCurLevelExp(1));
  EXPECT_EQ(Data().GetVipCurLevelExp(1)->exp_per, 700);
  EXPECT_EQ(Data().GetVipCurLevelExp(1)->onefive_times_free_count, 1);
  EXPECT_EQ(Data().GetVipCurLevelExp(4)->exp_per, 1000);
  EXPECT_EQ(Data().GetVipCurLevelExp(13), nullptr);
  EXPECT_EQ(Data().GetJingYanYuOther(1)->two_times_need_gold, 50);
  EXPECT_EQ(Data().GetJingYanYuOther(2), nullptr);
}

// The daily counters are live even while the jade is switched off.
TEST_F(JingYanYuTest, TheTakesComeFromTheDayCountersAndShowInTheTitle) {
  OpenAt(80, 0);
  Counters(3, 1);
  EXPECT_EQ(Data().GetJingYanYuNum(), 3);
  EXPECT_EQ(Data().GetJingYanYuVipNum(), 1);
  // Asks for the redraw explicitly, so that the title picks up the new counters.
  Ctrl().View().Flush();
  Wait(0.2);
  EXPECT_EQ(TextOf("JingYanYuView/rich_title_txt"), "Takes today: 3/5");
}

TEST_F(JingYanYuTest, ALevelWithoutCapacityLeavesTheBarEmptyAndTheJadeNotFull) {
  OpenAt(400, 0);
  // The capacity here is 0, and the fill must come out as 0 without a division by it. Stored and
  // capacity are then equal at 0/0, which must not count as full.
  EXPECT_EQ(Data().FillPercent(400), 0);
  EXPECT_EQ(TextOf("JingYanYuView/lbl_process_val"), "0/0");
  EXPECT_FALSE(IsShown("JingYanYuView/layout_max_exp"));
}

TEST_F(JingYanYuTest, OneAndAHalfTakesGoUnaskedOnlyWhileTheDaysTakesStayBelowTheOwnVipRow) {
  struct Case {
    int vip;
    int takes;
    int one_and_half;
    bool asks;
  };
  // VIP 3 has three free one-and-a-half takes, counted against the day's takes of every kind, so
  // the fourth take of the day asks whatever kinds the first three were; VIP 0 has none.
  const Case cases[] = {
      {0, 0, 0, true}, {3, 2, 2, false}, {3, 3, 0, true}, {3, 1, 3, false}, {3, 4, 2, true}};
  // Only the day's total is compared with the row: {3, 1, 3} stays free because 1 is below 3,
  // although the other counter stands at 3, while {3, 4, 2} asks because 4 is not.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.vip << " " << c.takes << " " << c.one_and_half);
    OpenAt(80, c.vip);
    Counters(c.takes, c.one_and_half);
    Tap("JingYanYuView/btn_take_exp_2");
    Wait(0.3);
    EXPECT_EQ(IsShown("Alert"), c.asks);
    // Cancelled so that the alert does not stand in the way of the next case.
    if (IsShown("Alert")) Tap("Alert/btn_cancel");
    Play("tap JingYanYuView/btn_close_window");
    Wait(0.3);
  }
  OpenAt(80, 3);
  EXPECT_EQ(TextOf("JingYanYuView/rich_take_exp2"), "Free 3 a day, then gold.");
  Tap("JingYanYuView/btn_take_exp_3");
  Wait(0.3);
  EXPECT_TRUE(IsShown("Alert")) << "a double take always costs gold";
}

TEST_F(JingYanYuTest, AFullJadeQuotesEachTakeInWholeAmounts) {
  OpenAt(199, 0);
  // Level 199 holds up to 1870000, so this fills the jade exactly. The quotes below are that
  // amount and the 50 gold times 1, 1.5 and 2: 1870000 * 1.5 = 2805000 and 50 * 1.5 = 75.
  Ctrl().OnSCAccumulationExp(SCExpJadeInfo{.exp_jade_store_exp = 1870000});
  Wait(0.2);
  EXPECT_TRUE(IsShown("JingYanYuView/layout_max_exp"));
  EXPECT_EQ(TextOf("JingYanYuView/rich_take0"), "1870000 EXP and 50 bound gold");
  EXPECT_EQ(TextOf("JingYanYuView/rich_take1"), "2805000 EXP and 75 bound gold");
  EXPECT_EQ(TextOf("JingYanYuView/rich_take2"), "3740000 EXP and 100 bound gold");
}

TEST_F(JingYanYuTest, SwitchedOffItSendsNothingAndItsRedDotStaysOut) {
  OpenAt(80, 12);
  Tap("JingYanYuView/btn_take_exp_1");
  EXPECT_EQ(Sent().Count<CSExpJadeTake>(), 0);
  // The stored amount is still recorded while switched off; it is the reminder that stays at 0.
  Ctrl().OnSCAccumulationExp(SCExpJadeInfo{.exp_jade_store_exp = 900000});
  EXPECT_EQ(Data().GetJingYanYuAccumulationExp(), 900000);
  EXPECT_EQ(Ctrl().CheckNeutralJinYanYuRemind(), 0) << "full, with takes left";
  Ctrl().OnSCAccumulationExp(SCExpJadeInfo{});
  EXPECT_EQ(Data().GetJingYanYuAccumulationExp(), 0) << "a missing field reads as none stored";
}

}  // namespace
}  // namespace corvanth
