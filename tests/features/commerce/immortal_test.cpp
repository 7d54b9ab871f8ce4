#include "base/maths.h"
#include "engine/nodes/sprite.h"
#include "features/commerce/immortal/immortal_ctrl.h"
#include "features/commerce/immortal/immortal_data.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"
#include "player/remind/remind.h"
#include "player/role/role_data.h"
#include "protocol/server_time.h"
#include "support/client_fixture.h"
#include "world/fight/fight_data.h"

namespace corvanth {
namespace {

constexpr int64_t kDay = 86400;

TEST(ImmortalMonths, TheDialogNamesTwoMonthsUpToAMonthLeftOneUpToTwoAndThreeOtherwise) {
  const struct {
    int64_t days_left;
    int months;
  } cases[] = {{-5, 3}, {-1, 3}, {0, 2}, {31, 2}, {32, 1}, {45, 1}, {60, 1}, {61, 3}, {400, 3}};
  for (const auto& c : cases) {
    EXPECT_EQ(ImmortalData::MonthsOffered(c.days_left), c.months) << c.days_left;
  }
}

class ImmortalTest : public PracticeTest {
 protected:
  void SetUp() override {
    PracticeTest::SetUp();
    Play("enter veteran");
    ASSERT_TRUE(WaitFor([] { return Data().info.Received(); }, 10));
  }

  static ImmortalData& Data() { return ImmortalCtrl::Instance().Data(); }
  static int64_t Now() { return TimeCtrl::GetServerSeconds(); }
  static int Dot() { return Remind::Instance().GetRemidNum("immortal"); }
  static int64_t Gold() { return RoleData::Instance().GetRoleInfo().gold; }
  static int64_t BindGold() { return RoleData::Instance().GetRoleInfo().bind_gold; }

  // Bit t for each card type listed.
  static uint32_t Cards(std::initializer_list<int> types) {
    uint32_t word = 0;
    for (const int type : types) word |= 1u << type;
    return word;
  }
};

// Before any record nothing runs and the days left are negative; a card whose end lies less than a
// day behind counts 0 days.
TEST_F(ImmortalTest, DaysLeftRoundUpAndNothingRunsWithoutItsMark) {
  EXPECT_TRUE(Data().CheckIfAcivityMark(1)) << "the veteran runs the bronze card";
  EXPECT_FALSE(Data().CheckIfAcivityMark(2));
  EXPECT_LT(Data().GetTimesByType(2), 0) << "never bought";
  Push(SCFairyBuddhaCardActivateInfo{.card_is_activate = Cards({1, 3}),
                                     .bronze_timestamp = Now() - kDay / 2,
                                     .silver_timestamp = Now() + 45 * kDay,
                                     .jewel_timestamp = Now() + kDay + 1});
  EXPECT_EQ(Data().GetTimesByType(1), 0);
  EXPECT_EQ(Data().GetTimesByType(2), 45);
  EXPECT_EQ(Data().GetTimesByType(3), 2);
  EXPECT_FALSE(Data().CheckIfAcivityMark(2)) << "a time without its mark runs nothing";
  Push(SCFairyBuddhaCardActivateInfo{.is_forever_open = 1u << 0});
  EXPECT_FALSE(Data().CheckIfForEverAcivityMark(0)) << "bit 0 stands for no card";
}

// The walk stops at the first card: one that does not run counts the open reminder, one whose gold
// waits counts 1, and all three running and fetched count 0.
TEST_F(ImmortalTest, TheRedDotWalksTheCardsInOrderAndStopsAtTheFirstAnswer) {
  const struct {
    uint32_t running;
    uint32_t fetched;
    int open_remind;
    int dot;
  } cases[] = {
      {Cards({2}), 0, 0, 0},                 // Card 1 does not run: the open reminder, 0.
      {Cards({2}), 0, 1, 1},                 // The same with the reminder standing.
      {Cards({1, 2}), Cards({1, 2}), 0, 0},  // Card 3 does not run.
      {Cards({1}), 0, 0, 1},                 // Card 1's gold waits.
      {Cards({1, 2, 3}), Cards({1, 2}), 0, 1},
      {Cards({1, 2, 3}), Cards({1, 2, 3}), 1, 0},
  };
  for (const auto& c : cases) {
    Push(SCFairyBuddhaCardActivateInfo{.card_is_activate = c.running,
                                       .gold_bind_is_get_flage = c.fetched,
                                       .bronze_timestamp = Now() + kDay,
                                       .silver_timestamp = Now() + kDay,
                                       .jewel_timestamp = Now() + kDay});
    Data().SetOpenRemindNum(c.open_remind);
    Remind::Instance().DoRemind("immortal");
    EXPECT_EQ(Dot(), c.dot) << c.running << " " << c.fetched << " " << c.open_remind;
  }
}

// The cards open from the server's second day; up to the fourth each day asks to be looked at,
// and opening the window takes that back.
TEST_F(ImmortalTest, TheCardsOpenFromTheSecondDayAndTheFirstDaysRemindOnce) {
  ActivityData& activities = ActivityData::Instance();
  EXPECT_TRUE(activities.GetActivityIsOpen(ACTIVITY_TYPE::IMMORTAL)) << "the server's third day";
  EXPECT_TRUE(IsShown("MainuiView/btn_Immortal"));
  // Without a running card nothing else sets the open reminder.
  Push(SCFairyBuddhaCardActivateInfo{});
  const double now = TimeCtrl::GetServerTime();
  const struct {
    int day;
    bool open;
    int open_remind;
  } cases[] = {{1, false, 0}, {2, true, 1}, {4, true, 1}, {5, true, 0}, {9, true, 0}};
  for (const auto& c : cases) {
    Data().SetOpenRemindNum(0);
    Push(SCTimeAck{.server_time = now, .open_days = c.day});
    EXPECT_EQ(activities.GetActivityIsOpen(ACTIVITY_TYPE::IMMORTAL), c.open) << c.day;
    EXPECT_EQ(Data().GetOpenRemindNum(), c.open_remind) << c.day;
  }
  Push(SCTimeAck{.server_time = now, .open_days = 3});
  Play("tap MainuiView/btn_Immortal\nuntil ImmortalView/layout_btn1");
  EXPECT_EQ(Data().GetOpenRemindNum(), 0);
}

// The practice server's change of day reaches the cards as it does in play.
TEST_F(ImmortalTest, TheServersChangeOfDayOpensAndClosesTheCards) {
  const auto open = [] {
    return ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::IMMORTAL);
  };
  Play("/gm setopenday:1");
  ASSERT_TRUE(WaitFor([&] { return !open(); }, 10));
  EXPECT_FALSE(IsShown("MainuiView/btn_Immortal"));
  Push(SCFairyBuddhaCardActivateInfo{});
  Play("/gm setopenday:2");
  ASSERT_TRUE(WaitFor(open, 10));
  EXPECT_EQ(Data().GetOpenRemindNum(), 1);
  Play("until MainuiView/btn_Immortal");
}

// Each running card lists its status effect, with its attack and its mystery-cabin count.
TEST_F(ImmortalTest, EachRunningCardListsItsStatusEffect) {
  Push(SCFairyBuddhaCardActivateInfo{.is_forever_open = Cards({3}),
                                     .card_is_activate = Cards({1}),
                                     .bronze_timestamp = Now() + kDay});
  std::vector<int> types;
  for (const EffectInfo& effect : FightData::Instance().GetMainRoleShowEffect()) {
    if (effect.client_effect_type < EFFECT_CLIENT_TYPE::ECT_IMMORTAL_ONE) continue;
    if (effect.client_effect_type > EFFECT_CLIENT_TYPE::ECT_IMMORTAL_THREE) continue;
    types.push_back(effect.client_effect_type);
    const FairyBuddhaCardRow row = Data().GetCardTypeCfg(effect.client_effect_type - 5000);
    EXPECT_EQ(effect.Param(1), row.add_gongji);
    EXPECT_EQ(effect.Param(3), row.mystery_cabin_count);
  }
  EXPECT_EQ(types, (std::vector<int>{EFFECT_CLIENT_TYPE::ECT_IMMORTAL_ONE,
                                     EFFECT_CLIENT_TYPE::ECT_IMMORTAL_THREE}));
}

// A card that the table lacks lists no status effect, though the server says that it runs.
TEST_F(ImmortalTest, ACardThatTheTableLacksListsNoStatusEffect) {
  WriteContent("scripts/config/auto_new/fairybuddhacardcfg_auto.json",
               R"({"fairy_buddha_card": [{"card_type": 1, "use_gold": 58888, "add_gongji": 200}],
                   "other": [{"price_discount": 80, "use_gold": 2058}]})");
  StartClient();
  Play("enter veteran");
  Push(SCFairyBuddhaCardActivateInfo{.is_forever_open = Cards({3}),
                                     .card_is_activate = Cards({1}),
                                     .bronze_timestamp = Now() + kDay});
  std::vector<int> types;
  for (const EffectInfo& effect : FightData::Instance().GetMainRoleShowEffect()) {
    if (effect.unique_key == EffectInfo::kClientMadeKey) types.push_back(effect.client_effect_type);
  }
  EXPECT_TRUE(Contains(types, EFFECT_CLIENT_TYPE::ECT_IMMORTAL_ONE));
  EXPECT_FALSE(Contains(types, EFFECT_CLIENT_TYPE::ECT_IMMORTAL_THREE));
}

// The server pays a card's bound gold once a day, however often it is asked, and only for a card
// that runs.
TEST_F(ImmortalTest, ACardsBoundGoldIsPaidOnceADayAndOnlyWhileItRuns) {
  const int64_t bind_gold = BindGold();
  const int64_t daily = Data().GetGold(1);
  EXPECT_EQ(Dot(), 1) << "the bronze card's gold waits";
  Play("route immortal\nuntil ImmortalView/layout_btn1");
  EXPECT_TRUE(IsShown("ImmortalView/img_remind1"));
  SaveShot("immortal");
  Tap("ImmortalView/img_reward_box1");
  Tap("ImmortalView/img_reward_box1");
  ImmortalCtrl::SendCSFairyBuddhaCardGoldBindReq(2);  // Not running.
  ASSERT_TRUE(WaitFor([] { return Data().CheckDailyRewardMark(1); }, 10));
  Wait(2);
  EXPECT_EQ(BindGold(), bind_gold + daily);
  EXPECT_FALSE(Data().CheckDailyRewardMark(2));
  EXPECT_FALSE(IsShown("ImmortalView/img_remind1"));
  EXPECT_TRUE(FindNode("ImmortalView/img_reward_box1")->IsGray());
}

// A card is bought after asking and runs thirty days more; it is refused once it runs over two
// months ahead. A card that the role cannot pay offers a top-up instead of asking the server.
TEST_F(ImmortalTest, ACardIsBoughtAfterAskingAndRunsOnAtMostTwoMonthsAhead) {
  Play("route immortal\nuntil ImmortalView/layout_btn1");
  const int64_t gold = Gold();
  const int64_t end = Data().info->bronze_timestamp;
  Tap("ImmortalView/layout_btn1");
  EXPECT_THAT(TextOf("Alert"), testing::HasSubstr("Bronze Card"));
  EXPECT_THAT(TextOf("Alert"), testing::HasSubstr("2 more months"));
  SaveShot("immortal_buy");
  Tap("Alert/btn_ok");
  ASSERT_TRUE(WaitFor([&] { return Data().info->bronze_timestamp == end + 30 * kDay; }, 10));
  EXPECT_EQ(Gold(), gold - Data().GetUseGold(1));
  EXPECT_EQ(Data().GetTimesByType(1), 42);
  const auto* state = dynamic_cast<Sprite*>(FindNode("ImmortalView/img_jihuo1"));
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->PicturePath(), "res/xui/immortal/yijihuo1.png");

  // Forty-two days left: one more month may be bought, and then none, whatever the role can pay.
  Play("/gm addmoney:100000");
  ASSERT_TRUE(WaitFor([&] { return Gold() >= 2 * Data().GetUseGold(1); }, 10));
  const int64_t richer = Gold();
  ImmortalCtrl::SendCSFairyBuddhaCardActivateReq(1);
  ImmortalCtrl::SendCSFairyBuddhaCardActivateReq(1);
  ASSERT_TRUE(WaitFor([&] { return Data().info->bronze_timestamp == end + 60 * kDay; }, 10));
  Wait(2);
  EXPECT_EQ(Data().info->bronze_timestamp, end + 60 * kDay);
  EXPECT_EQ(Gold(), richer - Data().GetUseGold(1));

  // The silver card costs more than the role holds.
  ASSERT_LT(Gold(), Data().GetUseGold(2));
  Sent().Clear();
  Tap("ImmortalView/layout_btn2");
  Tap("Alert/btn_ok");
  EXPECT_EQ(Sent().Count<CSFairyBuddhaCardActivateReq>(), 0);
  EXPECT_TRUE(IsShown("Alert")) << "the offer to top up";
}

// The practice server's veteran holds the jewel card for good: it reads permanent, shows no price
// and no days, and its gold is paid once a day like a running card's.
TEST_F(ImmortalTest, TheVeteransJewelCardIsPermanent) {
  Play("route immortal\nuntil ImmortalView/layout_btn3");
  EXPECT_TRUE(Data().CheckIfForEverAcivityMark(3));
  const auto* state = dynamic_cast<Sprite*>(FindNode("ImmortalView/img_jihuo3"));
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->PicturePath(), "res/xui/immortal/yonjiujihuo3.png");
  EXPECT_EQ(TextOf("ImmortalView/rich_time3"), "");
  SaveShot("immortal_permanent");
  const int64_t bind_gold = BindGold();
  Tap("ImmortalView/img_reward_box3");
  ASSERT_TRUE(WaitFor([] { return Data().CheckDailyRewardMark(3); }, 10));
  EXPECT_EQ(BindGold(), bind_gold + Data().GetGold(3));
}

TEST_F(ImmortalTest, APermanentCardAsksNothing) {
  Push(SCFairyBuddhaCardActivateInfo{.is_forever_open = Cards({3})});
  Play("route immortal\nuntil ImmortalView/layout_btn3");
  Tap("ImmortalView/layout_btn3");
  EXPECT_FALSE(IsShown("Alert"));
  EXPECT_FALSE(FindNode("ImmortalView/ph_price3/*")) << "its price is hidden";
  EXPECT_EQ(TextOf("ImmortalView/rich_time3"), "");
}

}  // namespace
}  // namespace corvanth
