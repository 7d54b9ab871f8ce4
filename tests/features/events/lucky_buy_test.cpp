/*
 * Tests the lucky wheel at three levels. A bare LuckyWheel is driven through its two callbacks,
 * which record every place it lights and whether buying is allowed. Then the controller and its
 * windows are driven by pushed server messages and taps, and read back through the nodes on
 * screen. Last, the data's record and prize lists are filled directly and read back. The window
 * tests share one fixture that fixes the server's clock, the celebration's start and the batch
 * before a window opens, so each test pushes just what differs.
 */
#include <gmock/gmock.h>

#include "base/format.h"

#include "features/common/items/base_cell.h"
#include "features/events/lucky_buy/lucky_buy_ctrl.h"
#include "features/events/lucky_buy/lucky_buy_data.h"
#include "features/events/lucky_buy/lucky_buy_view.h"
#include "features/events/lucky_buy/lucky_wheel.h"
#include "framework/language.h"
#include "player/items/item_data.h"
#include "protocol/activity.h"
#include "protocol/activity_type.h"
#include "protocol/combine_server.h"
#include "protocol/knapsack.h"
#include "protocol/server_time.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

using testing::ElementsAre;

constexpr double kNow = 1'800'000'000;
constexpr int64_t kDay = 86400;
constexpr int kFirstTopPrize = 51101;

// ---- The roll ----

class LuckyWheelTest : public ClientTest {
 protected:
  // show_only appends instead of overwriting, so lit_ keeps the light's whole path: its size is
  // the number of steps and its last entry is the place where the light rests.
  LuckyWheel wheel_{{.show_only = [this](int place) { lit_.push_back(place); },
                     .set_buy_usable = [this](bool usable) { usable_ = usable; }}};
  std::vector<int> lit_;
  bool usable_ = true;

  // Rolls to the end and gives the number of steps it took.
  int RollToEnd(int target) {
    // Cleared first, so that the count covers this roll alone. The button must already be locked
    // when SendTurningHandler returns, which is why usable_ is checked before any waiting.
    lit_.clear();
    wheel_.SendTurningHandler(target, false);
    EXPECT_FALSE(usable_) << "no purchase while the wheel turns";
    EXPECT_TRUE(WaitFor([this] { return !wheel_.IsRolling(); }, 10));
    return static_cast<int>(lit_.size());
  }
};

TEST_F(LuckyWheelTest, ThreeLapsAndThenTheTargetInTheFourth) {
  for (int target = 1; target <= LuckyWheel::kPlaces; ++target) {
    // Three laps of eight places make 24 steps, then the light walks on from place 1: target 3
    // takes 27 steps, target 8 takes 32. Where the last roll stopped does not matter, since target
    // 4 takes 28 right after a roll that ended on 3.
    EXPECT_EQ(RollToEnd(target), 24 + target) << target;
    EXPECT_EQ(lit_.back(), target);
    EXPECT_TRUE(usable_) << target;
  }
  RollToEnd(1);
  const std::vector<int> first_lap(lit_.begin(), lit_.begin() + 8);
  EXPECT_THAT(first_lap, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(LuckyWheelTest, APlaceOffTheWheelRollsNothing) {
  // 0 and 9 are the nearest neighbours of the valid places 1 to 8. A refused target must leave the
  // button usable, because no roll will follow to free it.
  for (const int target : {0, -3, 9, 1000}) {
    wheel_.SendTurningHandler(target, false);
    EXPECT_FALSE(wheel_.IsRolling()) << target;
    EXPECT_TRUE(usable_) << target;
  }
  wheel_.SendTurningHandler(5, false);
  // The refused second target arrives during the roll to 5 and must neither stop nor redirect it.
  wheel_.SendTurningHandler(9, false);
  EXPECT_TRUE(wheel_.IsRolling()) << "the roll under way goes on to its own prize";
  EXPECT_TRUE(WaitFor([this] { return !wheel_.IsRolling(); }, 10));
  EXPECT_EQ(lit_.back(), 5);
}

TEST_F(LuckyWheelTest, SkippingLightsThePrizeAtOnceAndEndsARollUnderWay) {
  // A skipped roll is finished when the call returns, so nothing is waited for here, and exactly
  // one place is lit instead of a path.
  wheel_.SendTurningHandler(4, true);
  EXPECT_THAT(lit_, ElementsAre(4));
  EXPECT_TRUE(usable_);

  wheel_.SendTurningHandler(2, false);
  Wait(1);
  wheel_.SendTurningHandler(6, true);
  EXPECT_EQ(lit_.back(), 6);
  EXPECT_FALSE(wheel_.IsRolling());
  EXPECT_TRUE(usable_) << "a roll cut short must not leave the button dead";
  // The count is taken after the skip and compared two seconds later. A timer left over from the
  // roll to 2 would add steps in that time and carry the light away from 6.
  const size_t steps = lit_.size();
  Wait(2);
  EXPECT_EQ(lit_.size(), steps);
}

// ---- The windows ----

class LuckyBuyTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    Push(SCTimeAck{.server_time = kNow,
                   .server_real_start_time = static_cast<int64_t>(kNow) - 3 * kDay});
    // The server opened three days before kNow and the celebration began one day before it. That
    // is two whole days after the opening, and the opening day counts as the first.
    StartCelebration(static_cast<int64_t>(kNow) - kDay);  // On the server's third day.
    Push(Info(0));
    Push(SCCSARoleInfo{.csa_cloud_buy_times = 5});
  }

  // The celebration runs seven days from its start. Its end is sent twice, as the next status
  // switch and as param_2, and the two must agree.
  void StartCelebration(int64_t start) {
    Push(SCActivityStatus{.activity_type = ACTIVITY_TYPE::COMBINE_SERVER,
                          .status = static_cast<int>(ACTIVITY_STATUS::OPEN),
                          .next_status_switch_time = start + 7 * kDay,
                          .param_1 = start,
                          .param_2 = start + 7 * kDay});
  }

  // The count of 3 is deliberately smaller than the list of four records. The braces and the
  // semicolon in the names check that player names are not read as text markup.
  static SCCSAActivityInfo Info(int batch) {
    return {.cloud_buy_batch = batch,
            .server_cloud_buy_num = 37,
            .role_cloud_buy_record_list = {{"Mei{wordcolor;ff0000;Lan}", 51003},
                                           {"Lost", 99999},
                                           {"Old Zhou", 51001},
                                           {"Past the count", 51002}},
            .cloud_buy_record_count = 3,
            .cloud_buy_last_top_reward_role = {"Ysolde;Thorn", kFirstTopPrize}};
  }

  // The label shows that the window is built, and the short wait lets the rest settle. A failed
  // ASSERT in here leaves this helper only; the calling test goes on.
  void OpenWindow() {
    LuckyBuyCtrl::Instance().Open();
    ASSERT_TRUE(WaitFor([] { return IsShown("LuckyBuyView/lbl_have_count"); }, 5));
    Wait(0.2);
  }

  static LuckyBuyView& View() { return LuckyBuyCtrl::Instance().View(); }
  static bool Lit(int place) {
    return IsShown(Format("LuckyBuyView/lucky_item_%d/img_select_effect", place));
  }
  // Buying shows in two nodes, the button's touch and the grey of its caption, and both must
  // agree. A missing node counts as not usable.
  static bool BuyUsable() {
    const Node* button = FindNode("LuckyBuyView/layout_btn_buy");
    const Node* words = FindNode("LuckyBuyView/img_btn_bug_1_text");
    return button && words && button->IsTouchEnabled() && !words->IsGray();
  }
  // Gives 0 both when the cell is missing and when it holds no item.
  static int TopPrize() {
    const auto* cell = dynamic_cast<const BaseCell*>(FindNode("LuckyBuyView/cell_top_prize"));
    return cell && cell->HasData() ? cell->GetData().item_id : 0;
  }
};

TEST_F(LuckyBuyTest, TheWindowShowsTheBatchItsCountsAndTheValidWinners) {
  OpenWindow();
  // The 37 shares sold in Info and the 163 shown here add up to 200.
  EXPECT_EQ(TextOf("LuckyBuyView/lbl_have_count"), Lang("LuckyBuy", "HaveCount", 163));
  EXPECT_EQ(TextOf("LuckyBuyView/lbl_buy_count"), Lang("LuckyBuy", "BuyCount", 5));
  EXPECT_EQ(TextOf("LuckyBuyView/lbl_cost_gold"), "2000");
  for (int place = 1; place <= LuckyWheel::kPlaces; ++place) {
    EXPECT_TRUE(IsShown(Format("LuckyBuyView/lucky_item_%d", place))) << place;
    EXPECT_FALSE(Lit(place)) << place;
  }
  EXPECT_EQ(TopPrize(), kFirstTopPrize);
  // A name's braces stay words; a prize that is no item leaves its row empty; the fourth record
  // lies past the server's count.
  EXPECT_TRUE(Shows("Mei{wordcolor;ff0000;Lan} won Starlit Rune Shard"));
  EXPECT_TRUE(Shows("Old Zhou won Lucky Coin Pouch"));
  EXPECT_FALSE(Shows("Past the count won Jade Fortune Charm"));
}

TEST_F(LuckyBuyTest, EachWinnerRowIsAsHighAsItsWordsSoAShortWinLeavesNoGap) {
  SCCSAActivityInfo info = Info(0);
  info.role_cloud_buy_record_list = {{"Li", 51001},
                                     {"Harbour Li of the Long Eastern Reach", 51002},
                                     {"Lost", 99999},
                                     {"Li", 51001}};
  info.cloud_buy_record_count = 4;
  Push(info);
  OpenWindow();
  std::vector<Rect> rows;
  for (int index = 1; index <= 4; ++index) {
    const Node* row = FindNode(Format("LuckyBuyView/ph_winner_list_%d", index));
    ASSERT_NE(row, nullptr) << index;
    rows.push_back(row->BoundsOnScreen());
  }
  EXPECT_LT(rows[0].height, rows[1].height) << "one line against two";
  EXPECT_EQ(rows[0].height, rows[3].height);
  EXPECT_NEAR(rows[2].height, rows[0].height, 0.5F) << "an empty row keeps one line's room";
  // The rows follow one another at the same spacing, whatever their heights.
  const float spacing = rows[0].y - rows[1].Top();
  EXPECT_NEAR(rows[1].y - rows[2].Top(), spacing, 0.5F);
  EXPECT_NEAR(rows[2].y - rows[3].Top(), spacing, 0.5F);
  EXPECT_LT(spacing, rows[0].height / 2);
}

TEST_F(LuckyBuyTest, ABuyRollsTheWheelToThePrizeAndFreesTheButtonAtTheEnd) {
  OpenWindow();
  Sent().Clear();
  Tap("LuckyBuyView/layout_btn_buy");
  const std::optional<CSCSARoleOperaReq> sent = Sent().Last<CSCSARoleOperaReq>();
  ASSERT_TRUE(sent.has_value());
  EXPECT_EQ(sent->sub_type, CSActSubType::CSA_SUB_TYPE_LIMIT_BUY);
  EXPECT_EQ(sent->param_1, 1);

  // reward_seq counts from 0 and the wheel's places from 1, so 0 lands on place 1. The light then
  // comes from place 8 at the end of the third lap, which is why that place is checked to be dark.
  Push(SCCSACloudBuyResult{.reward_seq = 0});
  EXPECT_TRUE(View().IsRolling());
  EXPECT_FALSE(BuyUsable());
  ASSERT_TRUE(WaitFor([] { return !View().IsRolling(); }, 10));
  EXPECT_TRUE(Lit(1));
  EXPECT_FALSE(Lit(8)) << "the light left the last place for the first";
  EXPECT_TRUE(BuyUsable());

  Push(SCCSACloudBuyResult{.reward_seq = 8});  // No ninth place: nothing rolls.
  EXPECT_FALSE(View().IsRolling());
  EXPECT_TRUE(BuyUsable());
}

TEST_F(LuckyBuyTest, ARollGoesOnWhileClosedAndEndsWithTheBuildAndTheNextShowsTheSkipChoice) {
  OpenWindow();
  Push(SCCSACloudBuyResult{.reward_seq = 7});
  ASSERT_TRUE(View().IsRolling());
  Wait(2.5);  // Closed later in the roll, so that the window is not yet let go when it ends.
  View().Close();
  EXPECT_TRUE(View().IsRolling()) << "closing leaves the roll to reach its prize";
  ASSERT_TRUE(WaitFor([] { return !View().IsRolling(); }, 10));
  ASSERT_TRUE(View().IsLoaded());
  LuckyBuyCtrl::Instance().Open();
  ASSERT_TRUE(WaitFor([] { return IsShown("LuckyBuyView/lbl_have_count"); }, 5));
  EXPECT_TRUE(Lit(8)) << "it opens again on the prize";
  EXPECT_TRUE(BuyUsable());

  Push(SCCSACloudBuyResult{.reward_seq = 2});
  ASSERT_TRUE(View().IsRolling());
  View().Close();
  View().Release();
  EXPECT_FALSE(View().IsRolling()) << "the roll ends with the nodes it drives";
  // Time for any step still scheduled to run after its nodes are gone.
  Wait(1);

  OpenWindow();
  // The release came in the middle of a roll, so the lock must not carry over to the newly built
  // window.
  EXPECT_TRUE(BuyUsable());
  EXPECT_FALSE(IsShown("LuckyBuyView/img_hide_hook"));
  Tap("LuckyBuyView/btn_hide_checkbox");
  // The choice is kept by the controller, not the window, so it outlasts the Release below.
  EXPECT_TRUE(LuckyBuyCtrl::Instance().IsHide());
  View().Close();
  View().Release();
  OpenWindow();
  EXPECT_TRUE(IsShown("LuckyBuyView/img_hide_hook")) << "the box shows the choice that holds";

  Push(SCCSACloudBuyResult{.reward_seq = 3});
  EXPECT_FALSE(View().IsRolling());
  EXPECT_TRUE(Lit(4));
  EXPECT_TRUE(BuyUsable());
}

TEST_F(LuckyBuyTest, TheSkipBoxDecidesWhenTheBagAnnouncesTheSharesPrize) {
  int heard = 0;
  const Token listening =
      ItemData::Instance().NotifyDataChangeCallBack([&](const ItemChange&) { ++heard; });
  // The reason marks the item as the wheel's prize, and that is what ties its announcement to the
  // skip choice.
  const auto put = [this](int64_t num) {
    SCKnapsackItemChange change;
    change.index = 0;
    change.item_id = 51001;
    change.num = num;
    change.reason_type = PUT_REASON_TYPE::PUT_REASON_CAS_CLOUD_BUY;
    Push(change);
  };
  put(1);
  EXPECT_EQ(heard, 0) << "held while the wheel lands";
  EXPECT_EQ(ItemData::Instance().GetItemNumInBagById(51001), 1) << "the bag itself changes at once";
  // Longer than the hold, so the one delayed announcement has been made by now.
  Wait(5.2);
  EXPECT_EQ(heard, 1);

  OpenWindow();
  Tap("LuckyBuyView/btn_hide_checkbox");
  put(2);
  EXPECT_EQ(heard, 2);
  Tap("LuckyBuyView/btn_hide_checkbox");
  EXPECT_FALSE(LuckyBuyCtrl::Instance().IsHide());
  // With the box cleared again the announcement is held as at first, so the count is still 2 right
  // after the push.
  put(3);
  EXPECT_EQ(heard, 2);
}

TEST_F(LuckyBuyTest, TheBatchAndTheCelebrationsDayChooseTheRows) {
  const LuckyBuyCombine& combine = LuckyBuyCtrl::Instance().Combine();
  // Gives 0 for a batch without rows, so a missing batch fails a comparison instead of reading an
  // empty list.
  const auto first_prize = [&](int batch) {
    const auto rows = combine.GetLuckyBuyCommonCfg(batch);
    return rows.empty() ? 0 : rows.front().reward_item.item_id;
  };
  EXPECT_EQ(first_prize(0), 51001);
  EXPECT_EQ(first_prize(1), 51009);
  EXPECT_EQ(first_prize(-1), 0);
  EXPECT_EQ(combine.GetLuckyBuyCommonCfg(0).size(), 8U);

  // Begun part way into the server's tenth day: past the first group of days.
  Push(SCActivityStatus{.activity_type = ACTIVITY_TYPE::COMBINE_SERVER});
  // The server opened at kNow less three days. Nine whole days and a minute later is the tenth
  // day, counting the opening day as the first; the minute puts the start inside that day and not
  // on its edge.
  StartCelebration(static_cast<int64_t>(kNow) - 3 * kDay + 9 * kDay + 60);
  EXPECT_EQ(first_prize(0), 51002);
  EXPECT_TRUE(combine.GetLuckyBuySpecialCfg(1).empty()) << "that batch has no top prize";
}

TEST_F(LuckyBuyTest, ANegativeBatchShowsBatchZerosTopPrizeOverAnEmptyWheel) {
  // The two lookups treat a negative batch differently: the wheel's rows come back empty, while
  // the top prize falls back to batch 0. Batch 5 has no fallback, so its top prize cell is
  // emptied.
  Push(Info(-2));
  OpenWindow();
  EXPECT_FALSE(IsShown("LuckyBuyView/lucky_item_1"));
  EXPECT_EQ(TopPrize(), kFirstTopPrize);
  Push(Info(5));  // No rows at all: the wheel stays as it was built.
  EXPECT_EQ(TopPrize(), 0);
}

TEST_F(LuckyBuyTest, TheLastWinnerWindowAsksAgainAndShowsTheNameAsItIs) {
  Sent().Clear();
  LuckyBuyCtrl::Instance().OpenLastInfo();
  ASSERT_TRUE(WaitFor([] { return IsShown("LuckyBuyLastView/rich_winner_name"); }, 5));
  // Cleared before opening, so both queries belong to this one opening.
  EXPECT_GE(Sent().Count<CSCSAQueryActivityInfo>(), 2);
  EXPECT_TRUE(Shows(Lang("LuckyBuy", "LuckyBuyWinnerList", "Ysolde;Thorn")));
  EXPECT_NE(TextOf("LuckyBuyLastView/rich_winner_item").find("Heavenly Treasure Chest"),
            std::string::npos);

  // The window is still open, so the push itself must empty both lines and not leave the former
  // winner standing.
  SCCSAActivityInfo nobody = Info(0);
  nobody.cloud_buy_last_top_reward_role = {};
  Push(nobody);
  EXPECT_EQ(TextOf("LuckyBuyLastView/rich_winner_name"), "");
  EXPECT_EQ(TextOf("LuckyBuyLastView/rich_winner_item"), "");
}

// ---- The purchase records ----

TEST_F(LuckyBuyTest, PurchaseRecordsDropTheOldRoundAndSortByTime) {
  LuckyBuyData& data = LuckyBuyCtrl::Instance().Data();
  const auto record = [](int64_t timestamp) {
    return LuckyShoppingRecord{.role_name = "x", .timestamp = timestamp};
  };
  data.SetLuckyShoppingInfo({.record_count = 2, .buy_record_list = {record(5), record(3)}});
  const auto times = [&](const std::vector<LuckyShoppingRecord>& records) {
    std::vector<int64_t> stamps;
    for (const LuckyShoppingRecord& each : records) stamps.push_back(each.timestamp);
    return stamps;
  };
  EXPECT_THAT(times(data.GetBuyRecordList()), ElementsAre(3, 5));

  // Back to 0: the old round's two records and one more go from the head of the new list.
  data.SetLuckyShoppingInfo({.record_count = 0,
                             .buy_record_list = {record(1), record(2), record(9), record(4)},
                             .lcuky_winner_list = {record(1), record(7), record(4)}});
  // The cut is made in the order received, before sorting: 1, 2 and 9 go and 4 stays. Sorting
  // first would have left 9.
  EXPECT_THAT(times(data.GetBuyRecordList()), ElementsAre(4));
  // The winners run newest first, the opposite of the purchases, and none is dropped when the
  // round starts over.
  EXPECT_THAT(times(data.GetLuckyWinnerList()), ElementsAre(7, 4, 1));
}

TEST_F(LuckyBuyTest, TheRoundsPrizesKeepPlacesThatTheirRowsDoNotReach) {
  LuckyBuyData& data = LuckyBuyCtrl::Instance().Data();
  ASSERT_EQ(data.GetRewardLen(), 8) << "the random activities' lucky roll";
  data.SetLuckyShoppingResult({.reward_index = {{1}, {0}, {9}}});
  std::map<int, int> prizes;
  for (const auto& [place, item] : data.GetPlayTenRewardList()) prizes[place] = item.item_id;
  // Index 1 gives 26102 and index 0 gives 28003. Index 9 has no row, so the third place gets no
  // entry at all.
  EXPECT_EQ(prizes, (std::map<int, int>{{0, 26102}, {1, 28003}}));

  data.SetLuckyShoppingResult({.reward_index = {{9}, {1}}});
  prizes.clear();
  for (const auto& [place, item] : data.GetPlayTenRewardList()) prizes[place] = item.item_id;
  // Index 9 again finds no row, so place 0 keeps 26102 from the round before, while place 1
  // changes from 28003 to 26102.
  EXPECT_EQ(prizes, (std::map<int, int>{{0, 26102}, {1, 26102}}));
}

}  // namespace
}  // namespace corvanth
