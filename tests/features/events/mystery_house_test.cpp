/*
 * Drives the mystery house with pushed info messages and checks its window, red dot, icon
 * count-down and its purchase and challenge tables. SetUp fixes the server's clock first, because
 * the timestamps that Info builds are counted from the same moment. AskAndAnswer is the way to get
 * the window up, since an info opens it only after the player's own request; a bare Push serves to
 * refresh or to close.
 */
#include "base/count_down_manager.h"
#include "engine/nodes/label.h"
#include "features/events/mystery_house/mystery_house_ctrl.h"
#include "features/events/mystery_house/mystery_house_view.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "protocol/server_time.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

constexpr double kNow = 1'800'000'000;
constexpr int kBuyTask = 1;
constexpr int kPowerTask = 2;

class MysteryHouseTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    Push(SCTimeAck{.server_time = kNow});
  }

  static MysteryHouseCtrl& Ctrl() { return MysteryHouseCtrl::Instance(); }

  // The two timestamps feed different clocks: the 300 seconds to the next notice run on the icon,
  // the 120 seconds of the task in the window. For a purchase param1 is the asked price, for a
  // power challenge the target; param2 is the task's number in its table.
  static SCMysteryCabinInfo Info(int notices, int task_type, int64_t param1 = 0, int param2 = 3) {
    const auto now = static_cast<int64_t>(kNow);
    return {.notice_task_count = notices,
            .next_task_notice_timestamp = now + 300,
            .next_task_continue_timestamp = now + 120,
            .task_type = task_type,
            .param1 = param1,
            .param2 = param2};
  }

  // The player asks, and the server answers.
  void AskAndAnswer(const SCMysteryCabinInfo& info) {
    Ctrl().Open();
    Push(info);
    Wait(0.5);
  }

  static bool WindowShown() { return IsShown("MysteryHouseView/btn_buy"); }
  static int RedDot() { return Remind::Instance().GetRemidNum(RemindId::mystery_house); }
};

TEST_F(MysteryHouseTest, BeforeAnyInfoThereIsAPurchaseOfTaskNothingWhichTheButtonsAnswer) {
  const MysteryHouseData& data = Ctrl().Data();
  // Type 1 and task number 0 are the model's starting values, so the buttons have a type to send
  // before the server has spoken.
  EXPECT_EQ(data.GetMysteryHouseTaskType(), kBuyTask);
  EXPECT_EQ(data.GetMysteryHouseParam2(), 0);
  EXPECT_EQ(RedDot(), 0);
  // The answers name the purchase the model assumes; the server judges them.
  Sent().Clear();
  Ctrl().SendMysteryBuy();
  Ctrl().SendMysteryGiveUp();
  const std::vector<CSMysteryCabinReq> sent = Sent().All<CSMysteryCabinReq>();
  ASSERT_EQ(sent.size(), 2U);
  EXPECT_EQ(sent[0].task_type, kBuyTask);
  EXPECT_EQ(sent[0].is_get_task, 1);
  EXPECT_EQ(sent[1].task_type, kBuyTask);
  EXPECT_EQ(sent[1].is_get_task, 0);
}

TEST_F(MysteryHouseTest, OnlyTheAnswerToTheOwnRequestOpensTheWindow) {
  Sent().Clear();
  Push(Info(2, kBuyTask));
  Wait(0.5);
  EXPECT_FALSE(WindowShown()) << "a pushed info only refreshes";
  EXPECT_EQ(RedDot(), 2);

  AskAndAnswer(Info(2, kBuyTask));
  EXPECT_EQ(Sent().Count<CSMysteryCabinGetTaskReq>(), 1);
  EXPECT_TRUE(WindowShown());

  // The flag is spent: a later info with no task closes, and none reopens.
  Push(Info(1, 0));
  Wait(0.5);
  EXPECT_FALSE(WindowShown());
  Push(Info(1, kBuyTask));
  Wait(0.5);
  EXPECT_FALSE(WindowShown());
}

TEST_F(MysteryHouseTest, AnAnswerWithoutNoticesTellsThePlayerAndOneWithoutATaskClosesAtOnce) {
  AskAndAnswer(Info(0, kBuyTask));
  EXPECT_FALSE(WindowShown());
  EXPECT_TRUE(Shows(Lang("MysteryHouse", "NoNumber")));

  // Type 0 means no task. The one notice is enough to open the window, and the missing task closes
  // it again.
  AskAndAnswer(Info(1, 0));
  EXPECT_FALSE(WindowShown()) << "opened and closed in the same handling";
}

TEST_F(MysteryHouseTest, APurchaseShowsTheListPriceTheAskedPriceAndTheTimeLeft) {
  // The asked price 18 comes with the message, while the list price 150 is looked up in the row of
  // task 5.
  AskAndAnswer(Info(3, kBuyTask, 18, 5));
  ASSERT_TRUE(WindowShown());
  EXPECT_TRUE(IsShown("MysteryHouseView/layout_buy"));
  EXPECT_FALSE(IsShown("MysteryHouseView/layout_cap"));
  EXPECT_EQ(TextOf("MysteryHouseView/lbl_gold_old"), "150");
  EXPECT_EQ(TextOf("MysteryHouseView/lb_gold_curr"), "18");
  EXPECT_EQ(TextOf("MysteryHouseView/lbl_num"), Lang("MysteryHouse", "Num", 3));
  EXPECT_EQ(TextOf("MysteryHouseView/btn_buy"), Lang("MysteryHouse", "BtnBuyText"));
  EXPECT_EQ(TextOf("MysteryHouseView/lbl_timer"), Lang("Common", "RemainTime", "02:00"));
  // The task has 120 seconds. After the half second in AskAndAnswer the label still reads 02:00;
  // with 1.2 more, about 118.3 are left and it reads 01:59.
  Wait(1.2);
  EXPECT_EQ(TextOf("MysteryHouseView/lbl_timer"), Lang("Common", "RemainTime", "01:59"));

  Sent().Clear();
  Tap("MysteryHouseView/btn_buy");
  Tap("MysteryHouseView/btn_give_up");
  const std::vector<CSMysteryCabinReq> sent = Sent().All<CSMysteryCabinReq>();
  ASSERT_EQ(sent.size(), 2U);
  EXPECT_EQ(sent[0].task_type, kBuyTask);
  EXPECT_EQ(sent[0].is_get_task, 1);
  EXPECT_EQ(sent[1].is_get_task, 0);
  EXPECT_TRUE(WindowShown()) << "the server's next info closes it";
}

// The list price is struck through, not covered: a thin line across the middle of its digits,
// as long as the digits are, for a short price and a long one alike.
TEST_F(MysteryHouseTest, TheStruckLineSpansTheListPricesDigitsAndLeavesThemReadable) {
  // Task 1 lists 30 and task 5 lists 150, so the line is measured against two digits and against
  // three.
  for (const int task : {1, 5}) {
    SCOPED_TRACE(task);
    AskAndAnswer(Info(3, kBuyTask, 18, task));
    ASSERT_TRUE(WindowShown());
    const auto* price = dynamic_cast<const Label*>(FindNode("MysteryHouseView/lbl_gold_old"));
    const Node* strike = FindNode("MysteryHouseView/img_strike");
    ASSERT_TRUE(price && strike);
    // The drawn digits are measured, not the label's box, and mapped to the screen, where the
    // line's bounds are given too.
    const Rect words = price->ToScreen().Apply(price->TextBounds());
    const Rect line = strike->BoundsOnScreen();
    EXPECT_LE(line.x, words.x);
    EXPECT_GE(line.Right(), words.Right());
    EXPECT_LE(line.width, words.width + 8) << "the line stops at the digits";
    EXPECT_LE(line.height, words.height / 4) << "a line, not a bar over the digits";
    EXPECT_NEAR(line.y + line.height / 2, words.y + words.height / 2, 3);
    // An info with no task closes the window, so the next round's answer opens it afresh with the
    // other price.
    Push(Info(2, 0));
    Wait(0.5);
  }
}

TEST_F(MysteryHouseTest, ARowLackingItsTaskNumberIsTaskOneOfTheDefaultRow) {
  const MysteryBuyItemRow* row = Ctrl().Data().GetBuyItemCfg(1);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->item_price, 30);
  EXPECT_EQ(row->reward_item.item_id, 22000);
  // The two tables differ in length: task 13 exists as a challenge but not as a purchase.
  EXPECT_EQ(Ctrl().Data().GetBuyItemCfg(13), nullptr);
  EXPECT_NE(Ctrl().Data().GetCapRewardCfg(13), nullptr);
}

// Every purchase and every combat-power challenge gives one bound pouch of coins.
TEST_F(MysteryHouseTest, EveryTaskRewardsOneBoundPouchOfCoins) {
  const auto expect_pouch = [](const ItemDataWrapper& item, int task) {
    EXPECT_EQ(item.item_id, 22000) << task;
    EXPECT_EQ(item.num, 1) << task;
    EXPECT_EQ(item.is_bind, 1) << task;
  };
  // The purchases cover 0 to 12 and the challenges 0 to 13. A purchase missing anywhere else lands
  // in the else branch and fails there.
  for (int task = 0; task <= 13; ++task) {
    if (const MysteryBuyItemRow* buy = Ctrl().Data().GetBuyItemCfg(task)) {
      expect_pouch(buy->reward_item, task);
    } else {
      EXPECT_EQ(task, 13) << "only the last task has no purchase";
    }
    const MysteryCapRewardRow* challenge = Ctrl().Data().GetCapRewardCfg(task);
    ASSERT_NE(challenge, nullptr) << task;
    expect_pouch(challenge->reward_item, task);
  }
}

TEST_F(MysteryHouseTest, TheOwnPowerIsGreenWhenItReachesTheTarget) {
  RoleData::Instance().role_vo.capability = 5000;
  // Meeting the target exactly is enough: 5000 against 5000 is green, and a target one higher
  // turns the label red.
  const std::pair<int64_t, Color> cases[] = {
      {5000, COLOR3B::GREEN}, {4999, COLOR3B::GREEN}, {5001, COLOR3B::RED}};
  AskAndAnswer(Info(1, kPowerTask, 5000, 2));
  for (const auto& [target, color] : cases) {
    Push(Info(1, kPowerTask, target, 2));
    Wait(0.2);
    const auto* own = dynamic_cast<Label*>(FindNode("MysteryHouseView/lbl_my_cap"));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->ShownText(), "5000");
    EXPECT_EQ(own->Style().color, color) << target;
  }
  EXPECT_EQ(TextOf("MysteryHouseView/btn_buy"), Lang("MysteryHouse", "BtnCapText"));
}

TEST_F(MysteryHouseTest, TheIconCountDownIsReplacedAndEndsAtOnceForATimeGoneBy) {
  Push(Info(1, kBuyTask));
  const double first = CountDownManager::GetRemainTime(MysteryHouseCtrl::kIconCountDown);
  EXPECT_NEAR(first, 300, 1);
  SCMysteryCabinInfo later = Info(1, kBuyTask);
  later.next_task_notice_timestamp += 100;
  Push(later);
  // The second message replaces the running count-down: 400 seconds are left, neither the old 300
  // nor the sum of both.
  EXPECT_NEAR(CountDownManager::GetRemainTime(MysteryHouseCtrl::kIconCountDown), 400, 1);
  SCMysteryCabinInfo gone = Info(1, kBuyTask);
  // Five seconds in the past: the 400-second count-down is dropped and no new one takes its place.
  gone.next_task_notice_timestamp = static_cast<int64_t>(kNow) - 5;
  Push(gone);
  EXPECT_FALSE(CountDownManager::HasCountDown(MysteryHouseCtrl::kIconCountDown));
}

}  // namespace
}  // namespace corvanth
