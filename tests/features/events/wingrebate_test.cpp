/*
 * Checks the rebate event's rows, which ask for a recharge mark and a spending mark together, and
 * the reminder dot that tells of a row to claim. The ClientTest cases push totals, claim flags and
 * activity states as server messages, then read the controller's data, the window's rows and the
 * requests sent. The WingrebatePlayTest cases play a whole session in which commands raise the
 * totals and claims are answered. Data, Dot and Row read shared singletons and nodes, so a case
 * has to set the state up before it reads them.
 */
#include <gmock/gmock.h>

#include "base/event_bus.h"
#include "base/format.h"
#include "features/events/wingrebate/act_wingrebate_ctrl.h"
#include "features/events/wingrebate/act_wingrebate_data.h"
#include "framework/constants/colors.h"
#include "framework/time_ctrl.h"
#include "player/items/item_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "protocol/activity.h"
#include "protocol/activity_type.h"
#include "protocol/server_activity.h"
#include "protocol/yuanbao_rebate.h"
#include "support/client_fixture.h"
#include "support/word_colors.h"

namespace corvanth {
namespace {

constexpr int kType = ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_YUANBAOFANHUAN;
// The shipped row seq 2 asks for 980 gold topped up and 800 spent.
constexpr int kSeq = 2;

const ActWingrebateData& Data() { return ActWingrebateCtrl::Instance().Data(); }
int Dot() { return Remind::Instance().GetRemidNum(RemindId::wing_rebate); }

// Places count from 1 down the window, while a row's seq counts from 0; the two part further as
// soon as claimed rows sink.
std::string Row(int place, std::string_view node) {
  return Format("ActWingrebateView/ph_wing_rebate_list_%d/%s", place, node);
}

class WingrebateTest : public ClientTest {
 protected:
  // Bit n of the flag marks the row with seq n as claimed, so 0b11 means rows 0 and 1.
  void Totals(int64_t recharge, int64_t consume, uint32_t flag = 0) {
    Push(SCRAYuanBaoFanHuanInfo{
        .total_recharge_num = recharge, .total_consume_num = consume, .reward_flag = flag});
  }
  void SetStatus(ACTIVITY_STATUS status) {
    Push(SCActivityStatus{.activity_type = kType, .status = static_cast<int>(status)});
  }
};

TEST_F(WingrebateTest, ARowWaitsForBothMarksAndItsDotForTheServersWord) {
  EXPECT_EQ(Dot(), 0) << "nothing is known yet";
  EXPECT_FALSE(Data().RewardFlagData(kSeq));
  struct Case {
    int64_t recharge, consume;
    bool reached;
  };
  // Rows 0 and 1 are claimed throughout, which leaves row 2 alone to light the dot. The first two
  // cases each miss one mark by a single unit: 799 of 800 spent, then 979 of 980 topped up.
  for (const Case& c : std::vector<Case>{{980, 799, false}, {979, 800, false}, {980, 800, true}}) {
    Totals(c.recharge, c.consume, 0b11);
    const std::vector<WingRebateEntry> rows = Data().GetWingTabData();
    // Looked up by seq, because the order of the rows changes with their claims.
    const auto row = std::ranges::find(rows, kSeq, [](const auto& e) { return e.row.seq; });
    ASSERT_NE(row, rows.end());
    EXPECT_EQ(row->reached, c.reached) << c.recharge << "/" << c.consume;
    EXPECT_EQ(Dot(), c.reached ? 1 : 0) << c.recharge << "/" << c.consume;
  }
  Totals(980, 800, 0b111);
  EXPECT_EQ(Dot(), 0) << "every reached row is claimed";
}

TEST_F(WingrebateTest, ClaimedRowsSinkBelowTheOthersAndOnlyAReachedRowOffersAClaim) {
  ActWingrebateCtrl::Instance().Open();
  ASSERT_TRUE(WaitFor([] { return IsShown(Row(1, "rich_day_richarge")); }, 5));
  EXPECT_FALSE(IsShown(Row(1, "btn_lingqu"))) << "no state before the server's word";
  EXPECT_FALSE(IsShown(Row(1, "img_no_reward")));
  // Row 0 is claimed, rows 1 and 2 can be claimed, and row 3 is not reached.
  Totals(980, 800, 0b001);
  const std::vector<WingRebateEntry> rows = Data().GetWingTabData();
  std::vector<int> order;
  for (const WingRebateEntry& entry : rows) order.push_back(entry.row.seq);
  EXPECT_THAT(order, testing::ElementsAre(1, 2, 3, 4, 5, 0));
  EXPECT_TRUE(IsShown(Row(1, "btn_lingqu")));
  EXPECT_TRUE(IsShown(Row(3, "img_no_reward")));
  EXPECT_TRUE(rows.back().reached && rows.back().claimed);
  // The rule line names the two marks and the totals in brown.
  const Node* rule = FindNode(Row(1, "rich_day_richarge"));
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(ColorOfWordsIn(*rule, "(980/"), COLOR3B::BROWN);
  SaveShot("wing_rebate");
  Sent().Clear();
  // Place 2 holds seq 2 here only because claimed row 0 has sunk to the bottom; the request must
  // carry the seq.
  Tap(Row(2, "btn_lingqu"));
  const std::optional<CSRandActivityOperaReq> fetch = Sent().Last<CSRandActivityOperaReq>();
  ASSERT_TRUE(fetch);
  EXPECT_EQ(fetch->opera_type,
            RA_YUANBAOFANHUAN_OPERA_TYPE::RA_YUANBAOFANHUAN_OPERA_TYPE_FETCH_REWARD);
  EXPECT_EQ(fetch->param_1, kSeq);
}

TEST_F(WingrebateTest, TheDayChangeAsksOnlyWhileTheEventRuns) {
  for (const bool open : {false, true}) {
    SetStatus(open ? ACTIVITY_STATUS::OPEN : ACTIVITY_STATUS::CLOSE);
    // Cleared after the status push, so that only requests made on the day change are counted.
    Sent().Clear();
    GlobalEventSystem::Fire(OtherEventType::PASS_DAY2);
    Step();
    EXPECT_EQ(Sent().Count<CSRandActivityOperaReq>(), open ? 1 : 0) << open;
  }
}

class WingrebatePlayTest : public PracticeTest {};

// The veteran comes to the event part of the way: one row claimed, two to claim, the rest ahead.
TEST_F(WingrebatePlayTest, TheVeteranMeetsEveryLookOfARow) {
  Play(
      "enter veteran\n/gm randact:2187 3600\nroute wing_rebate\nuntil ActWingrebateView/rich_time");
  // Row 0's claimed flag arrives with the server's info, so waiting for it also makes the rows
  // below current.
  ASSERT_TRUE(WaitFor([] { return Data().RewardFlagData(0) == true; }, 5));
  Play("wait 0.5");
  EXPECT_TRUE(IsShown(Row(1, "btn_lingqu")));
  EXPECT_TRUE(IsShown(Row(1, "img_red_dot")));
  EXPECT_TRUE(IsShown(Row(3, "img_no_reward")));
  const std::vector<WingRebateEntry> rows = Data().GetWingTabData();
  ASSERT_FALSE(rows.empty());
  EXPECT_TRUE(rows.back().claimed) << "the claimed row sinks to the bottom";
  EXPECT_EQ(Dot(), 1);
}

TEST_F(WingrebatePlayTest, ARowIsPaidOnceHoweverOftenItIsClaimed) {
  Play("enter veteran\n/gm randact:2187 3600\nwait 1");
  ASSERT_TRUE(WaitFor([] { return Data().info.Received(); }, 5));
  // The veteran brings totals of their own, so the checks below compare differences.
  const int64_t recharged = Data().TotalRecharge();
  const int64_t consumed = Data().TotalConsume();
  // These sums reach row 2's marks of 980 and 800 by themselves, whatever the totals were before.
  Play("/gm addchongzhi:1000\n/gm molongspend:800\nwait 1");
  ASSERT_TRUE(WaitFor([&] { return Data().TotalConsume() == consumed + 800; }, 5));
  EXPECT_EQ(Data().TotalRecharge(), recharged + 1000);
  const int64_t before = ItemData::Instance().GetItemNumInBagById(26347);
  // Both claims go out with no wait between them. The bag must then grow by 5, a single payment,
  // and not by 10.
  for (int claim = 0; claim < 2; ++claim) ActWingrebateCtrl::SendFetch(kSeq);
  ASSERT_TRUE(WaitFor([] { return Data().RewardFlagData(kSeq) == true; }, 5));
  // Leaves time for the second claim's outcome before the bag is counted.
  Play("wait 1");
  EXPECT_EQ(ItemData::Instance().GetItemNumInBagById(26347), before + 5);
  constexpr int kFarRow = 5;
  ActWingrebateCtrl::SendFetch(kFarRow);
  Play("wait 1");
  EXPECT_EQ(Data().RewardFlagData(kFarRow), false) << "a row not reached is refused";
}

}  // namespace
}  // namespace corvanth
