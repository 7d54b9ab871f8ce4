/*
 * Checks two top-up reward windows by feeding server messages into the client and reading back
 * what follows: the model's tier list, the remind dots, and the texts and pictures of the open
 * window. The open day is pushed during setup, since it decides which rows of the sheet make up
 * the current period. A test that looks at nodes first opens the window through its controller and
 * waits until a known node shows. The last test leaves pushed replies behind and sends real
 * requests, then compares the bag before and after.
 */
#include <gmock/gmock.h>

#include <functional>

#include "base/format.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/events/recharge_gift/charge_gift_ctrl.h"
#include "features/events/recharge_gift/charge_gift_two_ctrl.h"
#include "features/events/recharge_gift/recharge_gift_data.h"
#include "features/events/server_activity/server_activity_api.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/items/item_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "protocol/activity.h"
#include "protocol/activity_type.h"
#include "protocol/recharge_gift.h"
#include "protocol/server_activity.h"
#include "protocol/server_time.h"
#include "support/client_fixture.h"
#include "support/expected_log.h"

namespace corvanth {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Reduces the tiers to their seqs, so one comparison checks both which tiers are listed and their
// order.
std::vector<int> Seqs(const std::vector<RechargeGiftTier>& tiers) {
  std::vector<int> seqs;
  for (const RechargeGiftTier& tier : tiers) seqs.push_back(tier.row.seq);
  return seqs;
}

// The place is the row's position in the window, counted from 1, and not the tier's seq. Place 2
// gives "RechargeGiftView/ph_total_recharge_list_2/btn_lingqu", whichever tier the sorting has put
// there.
std::string Row(std::string_view view, int place, std::string_view node) {
  return Format("%s/ph_total_recharge_list_%d/%s", view, place, node);
}

TEST(RechargeGiftPeriodTest, ThePeriodIsTheFirstUnendedDaysRunOfRows) {
  // Each row's seq is its position in the sheet, so the expected lists below read as row indexes.
  const auto sheet = [](std::vector<int> days) {
    std::vector<RechargeGiftRow> rows;
    for (size_t at = 0; at < days.size(); ++at) {
      rows.push_back({.opengame_day = days[at], .seq = static_cast<int>(at)});
    }
    return rows;
  };
  const auto seqs = [](const std::vector<RechargeGiftRow>& rows) {
    std::vector<int> out;
    for (const RechargeGiftRow& row : rows) out.push_back(row.seq);
    return out;
  };
  struct Case {
    std::vector<int> days;
    int today;
    std::vector<int> listed;
  };
  // On day 3 the rows of day 2 are over, so the period is day 5, at rows 2 and 3. Day 5 itself
  // still belongs to it, and day 8 is past every row. In {5, 7, 5} the run stops at the 7, so the
  // later 5 at row 2 does not join row 0.
  for (const Case& c : std::vector<Case>{{{2, 2, 5, 5, 7}, 3, {2, 3}},
                                         {{2, 2, 5, 5, 7}, 5, {2, 3}},
                                         {{2, 2, 5, 5, 7}, 8, {}},
                                         {{5, 7, 5}, 3, {0}},
                                         {{}, 1, {}}}) {
    EXPECT_EQ(seqs(RowsOfPeriod(sheet(c.days), c.today)), c.listed) << "day " << c.today;
  }
}

class RechargeGiftTest : public ClientTest {
 protected:
  // The base setup comes first, since the time is pushed into the client it prepares. Open day 3
  // picks the period for the tests that use the shipped sheet.
  void SetUp() override {
    ClientTest::SetUp();
    Push(SCTimeAck{.server_time = 1'800'000'000, .open_days = 3});
  }
  // The number behind a remind dot; 0 means that the dot is out.
  static int Dot(std::string_view id) { return Remind::Instance().GetRemidNum(id); }
};

// The first period's tiers ask for 60, 300, 980, 1980 and 4980 gold.
TEST_F(RechargeGiftTest, TheGiftListsTiersToFetchFirstAndAFetchedTierPutsItsDotOut) {
  const ChargeGiftData& data = ChargeGiftCtrl::Instance().Data();
  // Bit n of both flags stands for the tier with seq n. Here tiers 0 and 1 are granted and tier 0
  // is fetched, so with 400 gold only tier 1, at 300, is left to claim. It leads the list, and the
  // fetched tier 0 goes to the end.
  Push(SCRAChongZhiHaoLiInfo{.chongzhi_haoli_count = 400,
                             .chongzhi_haoli_fetch_reward_flag = 0b001,
                             .chongzhi_haoli_can_fetch_reward_flag = 0b011});
  EXPECT_THAT(Seqs(data.GetRechargeGiftList()), ElementsAre(1, 2, 3, 4, 0));
  EXPECT_EQ(Dot(RemindId::RechargeGift), 1);
  // The index follows sheet order and not the sorted list: tier 1 stands first in the list, yet
  // the index is 1 and not 0.
  EXPECT_EQ(data.GetSelectIndex(), 1) << "the first tier not fetched";
  ChargeGiftCtrl::Instance().Open();
  ASSERT_TRUE(WaitFor([] { return IsShown(Row("RechargeGiftView", 1, "btn_lingqu")); }, 5));
  EXPECT_EQ(TextOf(Row("RechargeGiftView", 1, "btn_lingqu")), "Claim");
  // Place 2 holds tier 2, which asks for 980 gold. With 400 spent it cannot be claimed, so its
  // button offers a top-up instead.
  EXPECT_EQ(TextOf(Row("RechargeGiftView", 2, "btn_lingqu")), Lang("Common", "ChongZhi"));
  SaveShot("recharge_gift");
  // Emptied just before the tap, so that the request found afterwards can only come from the tap.
  Sent().Clear();
  Tap(Row("RechargeGiftView", 1, "btn_lingqu"));
  ASSERT_TRUE(Sent().Last<CSRandActivityOperaReq>());
  // The request names the tier by its seq. Tier 1 is in place 1 because the fetched tier 0 has
  // moved to the end.
  EXPECT_EQ(Sent().Last<CSRandActivityOperaReq>()->param_1, 1);

  Push(SCRAChongZhiHaoLiInfo{.chongzhi_haoli_count = 400,
                             .chongzhi_haoli_fetch_reward_flag = 0b011,
                             .chongzhi_haoli_can_fetch_reward_flag = 0b011});
  EXPECT_EQ(Dot(RemindId::RechargeGift), 0) << "every granted tier is fetched";
  // With every bit of the fetched flag set there is no tier left to pick, and the index falls back
  // to 0.
  Push(SCRAChongZhiHaoLiInfo{.chongzhi_haoli_fetch_reward_flag = 0xFFFFFFFF});
  EXPECT_EQ(data.GetSelectIndex(), 0) << "none left: the first";
  // The grant bit alone does not light the dot. Tier 1 is granted and not fetched, but its 300
  // gold is more than the 100 counted.
  Push(SCRAChongZhiHaoLiInfo{.chongzhi_haoli_count = 100,
                             .chongzhi_haoli_can_fetch_reward_flag = 0b010});
  EXPECT_EQ(Dot(RemindId::RechargeGift), 0) << "the total has not reached the tier";

  // A fetched tier wears the received stamp in place of its button.
  Push(SCRAChongZhiHaoLiInfo{.chongzhi_haoli_count = 5000,
                             .chongzhi_haoli_fetch_reward_flag = 0b11110,
                             .chongzhi_haoli_can_fetch_reward_flag = 0b11111});
  // The window is still open from the first part, and the wait gives it time to redraw. Tier 0 is
  // now the only one not fetched, so it takes place 1 and the fetched tier 1 takes place 2.
  Wait(0.2);
  EXPECT_TRUE(IsShown(Row("RechargeGiftView", 1, "btn_lingqu")));
  EXPECT_FALSE(IsShown(Row("RechargeGiftView", 1, "img_yes_reward")));
  ASSERT_TRUE(IsShown(Row("RechargeGiftView", 2, "img_yes_reward")));
  EXPECT_FALSE(IsShown(Row("RechargeGiftView", 2, "btn_lingqu")));
  // The picture path can be read only from a Sprite. The cast gives null for a missing node or one
  // of another type, so the assertion must come before the path is read.
  const auto* stamp =
      dynamic_cast<const Sprite*>(FindNode(Row("RechargeGiftView", 2, "img_yes_reward")));
  ASSERT_NE(stamp, nullptr);
  EXPECT_EQ(stamp->PicturePath(), ResPath::GetCommon("tag_107"));
}

TEST_F(RechargeGiftTest, TheRebateKeepsSheetOrderAndAFetchedTierOffersATopUp) {
  const ChargeGiftTwoData& data = ChargeGiftTwoCtrl::Instance().Data();
  // Tier 0 is granted and fetched, tier 1 granted and still to fetch. Unlike the gift's list, this
  // one leaves the fetched tier in front, and its index skips granted tiers too, which gives 2.
  Push(SCRADanbiChongzhi2Info{.reward_can_fetch_flag = 0b011, .reward_fetch_flag = 0b001});
  EXPECT_THAT(Seqs(data.GetRechargeGiftList()), ElementsAre(0, 1, 2, 3));
  EXPECT_EQ(Dot(RemindId::RechargeGift2), 1);
  EXPECT_EQ(data.GetSelectIndex(), 2) << "the first tier not granted";
  ChargeGiftTwoCtrl::Instance().Open();
  ASSERT_TRUE(WaitFor([] { return IsShown(Row("RechargeGiftTwoView", 1, "btn_lingqu")); }, 5));
  EXPECT_EQ(TextOf(Row("RechargeGiftTwoView", 1, "btn_lingqu")), Lang("Common", "ChongZhi"));
  // Place 1 is the fetched tier 0 and place 2 the claimable tier 1, so only the second row carries
  // the mark.
  EXPECT_FALSE(IsShown(Row("RechargeGiftTwoView", 1, "img_remind")));
  EXPECT_TRUE(IsShown(Row("RechargeGiftTwoView", 2, "img_remind")));
  SaveShot("recharge_gift_two");
  Push(SCRADanbiChongzhi2Info{.reward_can_fetch_flag = 0b011, .reward_fetch_flag = 0b011});
  EXPECT_EQ(Dot(RemindId::RechargeGift2), 0);
}

// While the event runs the window counts down to its next switch and shows 0 at the end; a closed
// event, or one the client has no status for, shows 0 at once.
TEST_F(RechargeGiftTest, TheWindowCountsDownToTheEventsNextSwitch) {
  // The switch time is set from the server clock at the moment of the call, so the seconds left
  // start to run down with the push.
  const auto status = [this](ACTIVITY_STATUS value, int64_t seconds_left) {
    Push(SCActivityStatus{.activity_type = ACTIVITY_TYPE::RAND_ACTIVITY_RECHARGE_GIFT,
                          .status = static_cast<int>(value),
                          .next_status_switch_time = TimeCtrl::GetServerSeconds() + seconds_left});
  };
  constexpr std::string_view kLeft = "RechargeGiftView/lbl_leave_tips";
  ChargeGiftCtrl::Instance().Open();
  ASSERT_TRUE(WaitFor([&] { return IsShown(kLeft); }, 5));
  EXPECT_EQ(TextOf(kLeft), "0") << "no status yet";

  status(ACTIVITY_STATUS::OPEN, 7200);
  Wait(0.1);
  // The expected text comes from the formatter, so the check does not depend on how a time is
  // written.
  EXPECT_EQ(TextOf(kLeft), TimeUtil::FormatSecond2Str(7199)) << "one second under what is left";
  Wait(2);
  EXPECT_EQ(TextOf(kLeft), TimeUtil::FormatSecond2Str(7198));
  SaveShot("recharge_gift_count_down");

  // An hour is still left until the next switch here, so the 0 must come from the status and not
  // from the time.
  status(ACTIVITY_STATUS::CLOSE, 3600);
  Wait(0.1);
  EXPECT_EQ(TextOf(kLeft), "0") << "a closed event counts nothing";

  status(ACTIVITY_STATUS::OPEN, 2);
  Wait(0.1);
  EXPECT_EQ(TextOf(kLeft), TimeUtil::FormatSecond2Str(1));
  // Three seconds go past the two that were left, which shows that the text stops at 0 and does
  // not run below it.
  Wait(3);
  EXPECT_EQ(TextOf(kLeft), "0") << "the count-down has ended";
}

TEST_F(RechargeGiftTest, EachWindowsTitleIsItsWordPicture) {
  ChargeGiftCtrl::Instance().Open();
  ASSERT_TRUE(WaitFor([] { return IsShown("RechargeGiftView/ph_total_recharge_list"); }, 5));
  EXPECT_THAT(TitlePictures("RechargeGiftView"), Contains("res/xui/word/t_recharge_gift.png"));
  ChargeGiftTwoCtrl::Instance().Open();
  ASSERT_TRUE(WaitFor([] { return IsShown("RechargeGiftTwoView/ph_total_recharge_list"); }, 5));
  EXPECT_THAT(TitlePictures("RechargeGiftTwoView"), Contains("res/xui/word/t_recharge_gift2.png"));
}

// A tier's reward may be one item record or a list; a row shows at most four of its rewards.
TEST_F(RechargeGiftTest, ALoneRewardRecordIsOneItemAndARowShowsFourRewards) {
  // The sheet has to be written before the client starts, and the time pushed again after it,
  // since the period depends on the open day. Both rows are of day 7, which has not ended on day
  // 3, so they form the period together.
  WriteContent("scripts/config/auto_new/randactivityconfig_auto.json", R"({"recharge_get_gift": [
      {"opengame_day": 7, "seq": 0, "chongzhi_edu": 60,
       "reward_item": {"item_id": 26344, "num": 5, "is_bind": 1}},
      {"opengame_day": 7, "seq": 1, "chongzhi_edu": 300, "reward_item": [
       {"item_id": 26340, "num": 1}, {"item_id": 26341, "num": 2}, {"item_id": 26342, "num": 3},
       {"item_id": 26343, "num": 4}, {"item_id": 26344, "num": 5}]}]})");
  StartClient();
  Push(SCTimeAck{.server_time = 1'800'000'000, .open_days = 3});
  const std::vector<RechargeGiftTier> tiers =
      ChargeGiftCtrl::Instance().Data().GetRechargeGiftList();
  ASSERT_THAT(Seqs(tiers), ElementsAre(0, 1)) << "the lone record's row is read";
  // Stops the test on a wrong count, since front() on an empty list is undefined.
  ASSERT_EQ(tiers[0].row.RewardItems().size(), 1U);
  EXPECT_EQ(tiers[0].row.RewardItems().front().item_id, 26344);
  ChargeGiftCtrl::Instance().Open();
  ASSERT_TRUE(WaitFor([] { return IsShown(Row("RechargeGiftView", 2, "btn_lingqu")); }, 5));
  const auto shown = [](int place) {
    int cells = 0;
    // A std::function, because the lambda has to call itself by name. It skips hidden nodes with
    // all that lies under them and does not look inside a cell, so a cell counts once.
    const std::function<void(const Node&)> walk = [&](const Node& node) {
      for (const auto& child : node.Children()) {
        if (!child->IsVisible()) continue;
        if (dynamic_cast<const BaseCell*>(child.get())) {
          ++cells;
        } else {
          walk(*child);
        }
      }
    };
    walk(*FindNode(Format("RechargeGiftView/ph_total_recharge_list_%d", place)));
    return cells;
  };
  EXPECT_EQ(shown(1), 1);
  EXPECT_EQ(shown(2), 4) << "the fifth reward is not shown";
}

// A second model is refused in the model's own words, and the first stays the one reached.
TEST_F(RechargeGiftTest, ASecondModelIsLoggedAndTheFirstKept) {
  const ChargeGiftData* first = &ChargeGiftData::Instance();
  {
    // Declared before the second model, so it is already in place when the constructor logs. The
    // second model is destroyed first at the block's end, and the last check shows that neither
    // its making nor its end moved the instance.
    const ExpectedLog twice("[ChargeGiftData] attempt to create singleton twice!");
    const ChargeGiftData second;
  }
  {
    const ExpectedLog twice("[ChargeGiftTwoData] attempt to create singleton twice!");
    const ChargeGiftTwoData second;
  }
  EXPECT_EQ(&ChargeGiftData::Instance(), first);
}

class RechargeGiftPlayTest : public PracticeTest {};

TEST_F(RechargeGiftPlayTest, AGrantedTierIsPaidOnceHoweverOftenItIsFetched) {
  // The top-up of 400 gold is what the count below waits for. It reaches tier 1 at 300 and falls
  // short of tier 2 at 980.
  Play("enter veteran\n/gm randact:2063 3600\nwait 1\n/gm addchongzhi:400\nwait 2");
  const ChargeGiftData& data = ChargeGiftCtrl::Instance().Data();
  ASSERT_TRUE(WaitFor([&] { return data.info->chongzhi_haoli_count == 400; }, 5));
  EXPECT_EQ(data.GetCompleteState(1), 1);
  EXPECT_EQ(data.GetCompleteState(2), 0) << "980 gold is not reached";
  const int64_t before = ItemData::Instance().GetItemNumInBagById(26340);
  // The two requests go out with no wait between them, so the second is sent before the first has
  // been seen to succeed.
  for (int fetch = 0; fetch < 2; ++fetch) {
    server_activity::SendRandActivityOperaReq(
        ACTIVITY_TYPE::RAND_ACTIVITY_RECHARGE_GIFT,
        RA_CHONGZHI_HAOLI_OPERA_TYPE::RA_CHONGZHI_HAOLI_OPERA_TYPE_GET_REWARD_ITEM, 1);
  }
  server_activity::SendRandActivityOperaReq(
      ACTIVITY_TYPE::RAND_ACTIVITY_RECHARGE_GIFT,
      RA_CHONGZHI_HAOLI_OPERA_TYPE::RA_CHONGZHI_HAOLI_OPERA_TYPE_GET_REWARD_ITEM, 2);
  ASSERT_TRUE(WaitFor([&] { return data.GetRewardState(1) == 1; }, 5));
  // Gives a second payment, or one for tier 2, time to arrive before the bag is counted. One
  // payment of tier 1 adds 10 of the item; two would add 20.
  Play("wait 1");
  EXPECT_EQ(ItemData::Instance().GetItemNumInBagById(26340), before + 10);
  EXPECT_EQ(data.GetRewardState(2), 0) << "a tier not granted is refused";
}

}  // namespace
}  // namespace corvanth
