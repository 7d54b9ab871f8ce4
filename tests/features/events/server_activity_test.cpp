/*
 * Drives the client's hall of server events the way a session would: server messages are pushed
 * in, the hall is opened and tapped, and the checks read the shown nodes, the data singletons and
 * the requests that went out. A fixture sets a fixed clock, a role level and two running
 * activities, and the tests add sale phases, reward flags or more activities on top. Order matters
 * throughout: state is pushed before the hall opens, and the log of sent messages is cleared just
 * before the step whose requests are counted. Some tests leave the hall out and check the sale's
 * data, the catalogue table or single page classes directly. The hall keeps its position and its
 * pages over a close and loses them on a release, so several tests close and release it between
 * stages.
 */
#include <gmock/gmock.h>

#include "app/script/node_query.h"
#include "base/event_bus.h"
#include "base/format.h"
#include "engine/nodes/sprite.h"
#include "engine/stage/stage.h"
#include "features/common/items/base_cell.h"
#include "features/events/server_activity/close_beta/act_close_beta_data.h"
#include "features/events/server_activity/hall/act_open_server_view.h"
#include "features/events/server_activity/hall/act_page_bases.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "features/social/rank/rank_api.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/activity/activity_data.h"
#include "player/activity/server_act_client_id.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity.h"
#include "protocol/activity_type.h"
#include "protocol/maze.h"
#include "protocol/rank.h"
#include "protocol/server_activity.h"
#include "protocol/server_time.h"
#include "support/client_fixture.h"
#include "support/expected_log.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A double because the clock message is given it as it stands; the helpers cast it to int64_t
// wherever they build a timestamp, so the sums there are whole seconds.
constexpr double kNow = 1'800'000'000;
constexpr int64_t kDay = 86400;
constexpr int kCollectType = 2073;  // The glyph collector's random activity, by its row.
// The first step of the hall's node paths; a test that looks up a node of the hall joins this
// name, a slash and the node's own name.
constexpr std::string_view kHall = "ActOpenServerView";

class ServerActivityTest : public ClientTest {
 protected:
  // The base set-up runs first because the pushes below need a running client. The clock is set
  // before the activities open, as their end times are measured from kNow. OPEN_SERVER is what
  // makes the opening week run, and the collector gives the hall a second event. The sale is left
  // out on purpose: it stays unlisted until a test pushes its phases.
  void SetUp() override {
    ClientTest::SetUp();
    SetTime(kNow, 3);
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 70);
    Open(ACTIVITY_TYPE::OPEN_SERVER, 4 * kDay);
    Open(kCollectType, 4 * kDay);
  }

  // Open days count from 1, so the start lies day - 1 days back: day 3 gives 1,800,000,000 - 2 *
  // 86,400 = 1,799,827,200.
  void SetTime(double now, int day) {
    Push(SCTimeAck{.server_time = now,
                   .server_real_start_time = static_cast<int64_t>(kNow) - (day - 1) * kDay,
                   .open_days = day});
  }

  // Opens an activity by the same status message the server sends, so the client's own handling
  // fills its data. The times hang on kNow and not on a clock moved later by SetTime: an activity
  // opened for 4 * kDay ends at kNow + 345,600 whenever the call is made.
  void Open(int type, int64_t seconds) {
    const auto now = static_cast<int64_t>(kNow);
    Push(SCActivityStatus{.activity_type = type,
                          .status = static_cast<int>(ACTIVITY_STATUS::OPEN),
                          .next_status_switch_time = now + seconds,
                          .param_1 = now,
                          .param_2 = now + seconds});
  }

  // Phase 0 closed, phase 1 not started, phase 2 running with its first good sold, phase 3
  // running untouched.
  static SCDiscountBuyInfo Phases() {
    // A close time of 0 stands for a phase that has not started, while a past time stands for one
    // that is over. Phase 1 carries counts of 1 all the same, so a test can tell whether an
    // unstarted phase's counts are ignored.
    const auto now = static_cast<int64_t>(kNow);
    return {.phase_list = {{.close_timestamp = now - 10, .buy_count_list = {0, 0, 0, 0}},
                           {.close_timestamp = 0, .buy_count_list = {1, 1, 1, 1}},
                           {.close_timestamp = now + kDay, .buy_count_list = {1, 0, 0, 0}},
                           {.close_timestamp = now + 2 * kDay, .buy_count_list = {0, 0, 0, 0}}}};
  }

  static ServerActivityData& Data() { return ServerActivityData::Instance(); }
  // The view object belongs to the controller and can be asked before the hall opens and after
  // Close or Release; the tests read its selected index, its current page and its page count in
  // those states.
  static ActOpenServerView& Hall() { return ServerActivityCtrl::Instance().server_activity_view(); }

  // A good's seq is its phase times four plus its place in the phase, both from 0: phase 3's first
  // good is 12 and phase 2's last is 11. The order returned is the one in which the hall's rows
  // show the goods.
  static std::vector<int> GoodsOrder() {
    std::vector<int> seqs;
    for (const DiscountGoods& goods : Data().discount.GetPurchaseDiscountData()) {
      seqs.push_back(goods.seq);
    }
    return seqs;
  }

  // The hall comes up some time after the call, so this polls for the first button before it goes
  // on. It needs at least one running event, since without one the hall closes and the wait fails.
  // The helper returns void because ASSERT_TRUE demands it, and a failure there leaves only this
  // helper, not the calling test.
  void OpenHall() {
    ServerActivityCtrl::Instance().OpenOpenserverView();
    ASSERT_TRUE(WaitFor([] { return IsShown(Format("%s/ph_btn_select_list_1", kHall)); }, 5));
    Wait(0.2);
  }

  // Rows count from 1, unlike goods and reward bits, which count from 0: row 1 of the collector
  // claims with param_1 0.
  static std::string Row(int index, std::string_view node) {
    return Format("%s/ph_list_view_%d/%s", kHall, index, node);
  }
};

// Walks the sale's data without the hall. Phases() leaves two phases running with four goods each,
// which makes eight goods, one of them sold.
TEST_F(ServerActivityTest, TheSaleKeepsPhasesAtTheirPlacesAndListsRunningGoodsInOrder) {
  Push(Phases());
  ServerActivityData& data = Data();
  EXPECT_EQ(data.discount.GetPurchaseEndTime(1), 0) << "not started";
  EXPECT_EQ(data.discount.GetPurchaseEndTime(2), static_cast<int64_t>(kNow) + kDay)
      << "an unstarted phase shifts no later phase";
  // The push holds a count of 1 here, yet the answer is 0, because a phase that has not started
  // reports nothing bought.
  EXPECT_EQ(data.discount.GetPurchaseCount(1, 0), 0);
  EXPECT_EQ(data.discount.GetPurchaseCount(2, 0), 1);
  EXPECT_EQ(data.discount.GetPurchaseCount(2, 9), 0) << "no such good";
  // Phase 3 before phase 2; the sold-out good behind those that can still be bought.
  EXPECT_THAT(GoodsOrder(), ElementsAre(12, 13, 14, 15, 9, 10, 11, 8));
  const DiscountGoods first = data.discount.GetPurchaseDiscountData().front();
  EXPECT_EQ(first.need_value, 72);
  EXPECT_EQ(first.cur_value, 70);
  EXPECT_EQ(std::tuple(first.reward_item.item_id, first.reward_item.num, first.reward_item.is_bind),
            std::tuple(22000, 1, 1))
      << "every good is one bound coin pouch, from the default row";
  // The sale allows one of each good, so one is left, and phase 3 closes at kNow + 2 * kDay, which
  // reads as two days, no hours and no minutes.
  EXPECT_EQ(first.instruction,
            Lang("OpenServer", "SellLeft", "1", Lang("Common", "TimeStr", 2, 0, 0)));
  EXPECT_FALSE(data.discount.GetPurchaseDiscountData().back().is_can_buy);
  EXPECT_EQ(data.discount.GetPurchaseDiscountData().back().remain_buy, 0);
  // Eight running goods less the sold one. Good 12 counts although its need_value of 72 is above
  // its cur_value of 70, so the reminder does not depend on that requirement.
  EXPECT_EQ(data.discount.GetDiscountRemindNum(), 7);
  EXPECT_TRUE(data.discount.CheckPurchaseDiscountCanBuy());
  // The flag silences the prompt even though goods remain. It is set back afterwards because the
  // data is one shared instance and the checks below go on using it.
  data.discount.SetDishasOpen(true);
  EXPECT_FALSE(data.discount.CheckPurchaseDiscountCanBuy());
  data.discount.SetDishasOpen(false);

  // At the second of phase 2's close its goods still show, but nothing counts them.
  SetTime(kNow + kDay, 4);
  // The clock now equals phase 2's close time. The list takes a phase up to and including that
  // second, while the reminder wants a close time still ahead, so only phase 3's four goods are
  // counted. Change one comparison and these two checks part ways differently.
  EXPECT_THAT(GoodsOrder(), ElementsAre(12, 13, 14, 15, 9, 10, 11, 8));
  EXPECT_EQ(data.discount.GetDiscountRemindNum(), 4);
  // Phase 3 closed at kNow + 2 * kDay, a day before this clock, so no phase is left and the sale
  // as a whole reads as not open.
  SetTime(kNow + 3 * kDay, 6);
  EXPECT_TRUE(GoodsOrder().empty());
  EXPECT_FALSE(data.discount.GetIsDiscountOpen());
}

// Pushes seven counts for a phase of four goods, one negative and one far over the limit. The raw
// number left is not clamped at zero: 1 - 99 gives -98. The goods list does clamp it, so a row
// never shows a negative remainder. The three surplus counts belong to no good and add nothing to
// the reminder.
TEST_F(ServerActivityTest, AnOddPushStaysInRange) {
  Push(SCDiscountBuyInfo{.phase_list = {{.close_timestamp = static_cast<int64_t>(kNow) + kDay,
                                         .buy_count_list = {-5, 99, 0, 0, 0, 0, 0}}}});
  ServerActivityData& data = Data();
  EXPECT_EQ(data.discount.GetPurchaseNumLeft(0, 0), 1) << "a count below 0 is none";
  EXPECT_EQ(data.discount.GetPurchaseNumLeft(0, 1), -98);
  EXPECT_EQ(data.discount.GetPurchaseNumLeft(0, 6), 0) << "a count without a good";
  for (const DiscountGoods& goods : data.discount.GetPurchaseDiscountData()) {
    EXPECT_GE(goods.remain_buy, 0) << goods.seq;
  }
  EXPECT_EQ(data.discount.GetDiscountRemindNum(), 3) << "goods 0, 2 and 3";
  // All 32 bits of -1 are set, so index 31 reads as claimed. Index 32 must be refused by its range
  // before any shift, because shifting a 32-bit value by 32 is undefined in C++.
  Push(SCRandActivityRewardInfo{.rand_activity_type = kCollectType, .can_reward_flag = -1});
  EXPECT_EQ(data.GetRewardIsGeted(ServerActClientId::COLLECT_ITEMS, 31), true);
  EXPECT_EQ(data.GetRewardIsGeted(ServerActClientId::COLLECT_ITEMS, 32), false) << "no such flag";
}

// The banner beside the hall shows only for a page with a painting: every page of the opening
// week has one, so the hall keeps one width from page to page.
TEST_F(ServerActivityTest, EveryPageOfTheOpeningWeekHasItsBanner) {
  const Table<ClientActivityTable> table;
  // Only rows of classify 1 belong to the opening week's group; others may leave the picture empty
  // without failing here.
  for (const ClientActivityRow& row : table->client_activity_list) {
    if (row.classify == 1) EXPECT_FALSE(row.picture.empty()) << row.act_name;
  }
}

// The catalogue's given rows state only what differs; the sheet's default row fills the rest,
// so the drop-rate row's empty time line stays empty while the spending row takes the default's.
TEST_F(ServerActivityTest, TheCatalogueRowsTakeWhatTheyOmitFromTheDefaultRow) {
  const Table<ClientActivityTable> table;
  const auto row = [&](int id) {
    return FindBy(table->client_activity_list, &ClientActivityRow::id, id);
  };
  // The columns that the four rows are compared on. Comparing them as one tuple makes a failure
  // print the whole row, and SCOPED_TRACE adds its id.
  struct Given {
    int id;
    std::string big_type;
    int get_type, open_type, order, view_type, is_adapt;
  };
  for (const Given& given : {Given{33, "day_consume_gold", 2050, 1026, 31, 1, 1},
                             Given{35, "day_active_degree", 2052, 2052, 33, 1, 1},
                             Given{39, "personal_panic_buy", 2056, 2056, 37, 14, 1},
                             Given{147, "", 2161, 2161, 4, 60, 0}}) {
    SCOPED_TRACE(given.id);
    const ClientActivityRow* got = row(given.id);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(std::tie(got->big_type, got->get_type, got->open_type, got->order, got->view_type,
                       got->is_adapt),
              std::tie(given.big_type, given.get_type, given.open_type, given.order,
                       given.view_type, given.is_adapt));
    EXPECT_EQ(got->classify, 0);
  }
  // Row 147 states its texts as empty, and a stated empty string must win over the default row.
  // Were empty treated as omitted, these fields would pick up the default's texts, such as the
  // time line with its time_left tag that row 33 takes.
  EXPECT_EQ(std::tie(row(147)->top_time, row(147)->item_desc, row(147)->limit, row(147)->picture),
            std::make_tuple(std::string(), std::string(), std::string(), std::string("4")));
  EXPECT_THAT(row(33)->top_time, HasSubstr("<time_left>00:00:00</time_left>"));
  EXPECT_EQ(row(35)->top_btn, "Daily Tasks#welfare#welfare_huoyue");
  EXPECT_EQ(row(39)->item_btn, "");
}

// PagesBuilt is a running total, so it shows both that a page is built at its first choice only
// and that later switches reuse it. The requests behave the other way: each switch asks again,
// whether or not the page exists, so the three taps below give three requests.
TEST_F(ServerActivityTest, TheHallBuildsEachPageOnceAndAsksForNewsAtEachSwitch) {
  Push(Phases());
  OpenHall();
  EXPECT_EQ(TextOf(Format("%s/ph_btn_select_list_1/lbl_act_name", kHall)), "Opening Discounts");
  EXPECT_EQ(TextOf(Format("%s/ph_btn_select_list_2/lbl_act_name", kHall)), "Glyph Collector");
  EXPECT_FALSE(IsShown(Format("%s/ph_btn_select_list_3", kHall)));
  EXPECT_TRUE(IsShown(Row(1, "btn_item_operate")));
  EXPECT_EQ(Hall().PagesBuilt(), 1);

  Sent().Clear();
  Tap(Format("%s/ph_btn_select_list_2", kHall));
  EXPECT_EQ(Sent().Count<CSOpenGameActivityInfoReq>(), 1);
  EXPECT_TRUE(IsShown(Format("%s/img_word_pic", kHall)));
  Tap(Format("%s/ph_btn_select_list_1", kHall));
  Tap(Format("%s/ph_btn_select_list_2", kHall));
  EXPECT_EQ(Hall().PagesBuilt(), 2) << "switching back builds nothing";
  EXPECT_EQ(Hall().SelectIndex(), 2);
  EXPECT_EQ(Sent().Count<CSOpenGameActivityInfoReq>(), 3);
  // The time line is the row's markup with its tag filled, and the tags show nothing.
  const std::string time_line = TextOf(Format("%s/rich_text_two", kHall));
  EXPECT_THAT(time_line, HasSubstr(Lang("Common", "TimeStr", 4, 0, 0)));
  EXPECT_THAT(time_line, testing::Not(HasSubstr("time_left")));
  SaveShot("server_activity_collect");
}

// The ask hangs on two conditions: the hall's layouts are being loaded and the merge activity is
// running. The three openings cover a load without the merge, a load with it, and an opening with
// the merge but no load.
TEST_F(ServerActivityTest, TheFirstLoadAsksForTheMergedTopUpRankingOnlyWhileTheMergeRuns) {
  const auto asked_rankings = [this] {
    std::vector<int> types;
    for (const CSGetPersonRankListReq& ask : Sent().All<CSGetPersonRankListReq>()) {
      types.push_back(ask.rank_type);
    }
    return types;
  };
  Push(Phases());
  OpenHall();
  EXPECT_THAT(asked_rankings(),
              testing::Not(testing::Contains(PersonRankType::PERSON_RANK_TYPE_CSA_RECHARGE_TOTAL)));
  Hall().Close();
  Wait(70);  // Released: the next open loads the layouts again.

  // The merge starts while the hall is released, so the next opening is the first load to see it.
  // Clearing the log here lets the check below demand exactly one ranking request.
  Open(ACTIVITY_TYPE::COMBINE_SERVER, 4 * kDay);
  Sent().Clear();
  OpenHall();
  EXPECT_THAT(asked_rankings(), ElementsAre(PersonRankType::PERSON_RANK_TYPE_CSA_RECHARGE_TOTAL));
  Hall().Close();
  Sent().Clear();
  OpenHall();  // Still loaded: no second load, no second ask.
  EXPECT_THAT(asked_rankings(), testing::IsEmpty());
}

// Follows one purchase through three pushes of the same sale. A tap only sends the request and
// remembers the good; the count, the price and the order change when the server's next sale
// message arrives.
TEST_F(ServerActivityTest, ABuyWaitsForTheServerAndASoldOutGoodMovesBehind) {
  Push(Phases());
  OpenHall();
  SaveShot("server_activity_discount");
  Sent().Clear();
  Tap(Row(1, "btn_item_operate"));
  ASSERT_EQ(Sent().Count<CSDiscountBuyReq>(), 1);
  EXPECT_EQ(Sent().Last<CSDiscountBuyReq>()->seq, 12);
  // The remembered index is the seq plus one, so good 12 is kept as 13. The push that follows
  // clears it, which is why it is an optional and not a number with a special value.
  EXPECT_EQ(Data().discount.cur_purchase_index, 13);
  EXPECT_EQ(TextOf(Row(1, "btn_item_operate")), Lang("OpenServer", "Buy")) << "nothing credited";

  EXPECT_EQ(TextOf(Row(1, "label_price")), "100");

  // As many goods as before: the rows take their new goods in place.
  SCDiscountBuyInfo bought = Phases();
  bought.phase_list[3].buy_count_list[0] = 1;
  Push(bought);
  Wait(0.1);
  EXPECT_FALSE(Data().discount.cur_purchase_index.has_value());
  // Eight running goods less two sold, 12 and 8.
  EXPECT_EQ(Hall().RemindOf(1), 6) << "the button counts the goods left";
  // The list is in two groups, goods still on sale and then sold ones, and in each the later phase
  // comes first. Good 12 therefore leaves the front and lands before 8, not at the very end, and
  // row 1 now shows good 13 with its own price.
  EXPECT_THAT(GoodsOrder(), ElementsAre(13, 14, 15, 9, 10, 11, 12, 8));
  EXPECT_EQ(TextOf(Row(1, "label_price")), "500");
  EXPECT_EQ(TextOf(Row(1, "btn_item_operate")), Lang("OpenServer", "Buy"));

  // A phase that closes leaves fewer goods: the list is built again from the top.
  bought.phase_list[2].close_timestamp = static_cast<int64_t>(kNow) - 1;
  bought.phase_list[3].buy_count_list = {1, 1, 0, 1};
  Push(bought);
  Wait(0.1);
  EXPECT_THAT(GoodsOrder(), ElementsAre(14, 12, 13, 15));
  EXPECT_EQ(TextOf(Row(2, "btn_item_operate")), Lang("OpenServer", "SellAll"));
  Sent().Clear();
  Tap(Row(2, "btn_item_operate"));
  EXPECT_EQ(Sent().Count<CSDiscountBuyReq>(), 0) << "a sold-out good sends nothing";
}

// The two flags hold one bit for each reward, row 1 at bit 0. By what the client does with them,
// reward_flag marks rewards ready to claim and can_reward_flag marks those already claimed. 0b101
// makes the first and third ready, hence a reminder of 2.
TEST_F(ServerActivityTest, AClaimShowsClaimedOnlyWhenTheServerSaysAndTheRedDotDrops) {
  Push(Phases());
  Push(SCRandActivityRewardInfo{.rand_activity_type = kCollectType, .reward_flag = 0b101});
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::act_collection), 2);
  OpenHall();
  Tap(Format("%s/ph_btn_select_list_2", kHall));
  EXPECT_TRUE(IsShown(Format("%s/ph_btn_select_list_2/img_remind", kHall)));
  const std::string count = Format("%s/ph_btn_select_list_2/lbl_remind_num", kHall);
  EXPECT_EQ(TextOf(count), "2") << "the button shows the reminder's count";
  SaveShot("hall_remind_count");
  Sent().Clear();
  Tap(Row(1, "btn_item_operate"));
  const std::optional<CSRandActivityOperaReq> claim = Sent().Last<CSRandActivityOperaReq>();
  ASSERT_TRUE(claim.has_value());
  EXPECT_EQ(claim->rand_activity_type, kCollectType);
  EXPECT_EQ(claim->opera_type, RandActOperaType::FETCH_REWARD);
  EXPECT_EQ(claim->param_1, 0);
  // Kept as the row number, one above the param_1 of 0 that goes to the server.
  EXPECT_EQ(Data().now_reward_index, 1);
  EXPECT_EQ(TextOf(Row(1, "btn_item_operate")), "Exchange") << "not claimed before the server says";

  // The server's answer to the claim: bit 0 moves to the claimed flag and bit 2 stays ready. Row 1
  // turns to claimed, row 2 has no bit in either flag and keeps its text, and one ready reward is
  // left to count.
  Push(SCRandActivityRewardInfo{
      .rand_activity_type = kCollectType, .can_reward_flag = 0b001, .reward_flag = 0b100});
  Wait(0.1);
  EXPECT_EQ(TextOf(Row(1, "btn_item_operate")), Lang("Common", "YiLingQu"));
  EXPECT_EQ(TextOf(Row(2, "btn_item_operate")), "Exchange");
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::act_collection), 1);
  EXPECT_EQ(TextOf(count), "1");
  // With the first and third rewards claimed and none ready, the dot must go away entirely rather
  // than show a zero.
  Push(SCRandActivityRewardInfo{.rand_activity_type = kCollectType, .can_reward_flag = 0b101});
  Wait(0.1);
  EXPECT_FALSE(IsShown(Format("%s/ph_btn_select_list_2/img_remind", kHall)));
}

// Tells Close and Release apart. Close keeps the chosen position and the built pages, so reopening
// lands on button 2 with the count of built pages still at 2. Release drops both, so the next
// opening starts at button 1.
TEST_F(ServerActivityTest, AReopenKeepsThePositionAndItsPageUntilTheHallIsReleased) {
  Push(Phases());
  OpenHall();
  Tap(Format("%s/ph_btn_select_list_2", kHall));
  Hall().Close();
  Sent().Clear();
  // Called directly and not through OpenHall, so that the requests of the whole opening fall into
  // the log cleared above.
  ServerActivityCtrl::Instance().OpenOpenserverView();
  Wait(0.5);
  EXPECT_EQ(Sent().Count<CSOpenGameActivityInfoReq>(), 2) << "one as it shows, one at the switch";
  EXPECT_EQ(Sent().Count<CSRollMoneyOperaReq>(), 1);
  EXPECT_EQ(Hall().SelectIndex(), 2);
  EXPECT_TRUE(IsShown(Row(1, "btn_item_operate")));
  EXPECT_EQ(TextOf(Row(1, "btn_item_operate")), "Exchange") << "the collector's page again";
  EXPECT_EQ(Hall().PagesBuilt(), 2) << "nothing built anew";

  Hall().Close();
  Hall().Release();
  EXPECT_EQ(Hall().GetCurView(), nullptr);
  OpenHall();
  EXPECT_EQ(Hall().SelectIndex(), 1);
  EXPECT_EQ(TextOf(Row(1, "btn_item_operate")), Lang("OpenServer", "Buy"));
  // The total goes from 2 to 3, not 4: after the release only the first page has been chosen, and
  // a page is built when it is first shown.
  EXPECT_EQ(Hall().PagesBuilt(), 3) << "the released pages are built anew";
}

TEST_F(ServerActivityTest, TheHallShowsOnlyRunningEventsAndClosesWithoutAny) {
  OpenHall();  // No phase: the sale does not run.
  EXPECT_EQ(TextOf(Format("%s/ph_btn_select_list_1/lbl_act_name", kHall)), "Glyph Collector");
  EXPECT_FALSE(IsShown(Format("%s/ph_btn_select_list_2", kHall)));
  Hall().Close();
  Hall().Release();
  // The collector was the only event listed, as the sale has no phases. With it closed,
  // OPEN_SERVER still runs, but the week alone puts no button in the hall, and so the hall does
  // not stay open.
  Push(SCActivityStatus{.activity_type = kCollectType,
                        .status = static_cast<int>(ACTIVITY_STATUS::CLOSE)});
  ServerActivityCtrl::Instance().OpenOpenserverView();
  Wait(1);
  EXPECT_FALSE(Hall().IsOpen()) << "nothing to show";
}

// The router's way to the operator's events says why while their icon is not up; the way in, once
// it is, is walked by the operator-events journey.
TEST_F(ServerActivityTest, TheEventsRouteSaysWhyWhileTheOperatorsEventsAreNotUp) {
  FunOpen::Instance().OpenViewByName(GuideModuleName::Activity);
  EXPECT_TRUE(WaitFor([] { return Shows(Lang("Activity", "HuoDongWeiKaiQi")); }, 1));
  EXPECT_FALSE(Hall().IsOpen());
}

// The catalogue's rows of activities that this game does not run: each reads what it leaves out
// from the default row, and no hall lists one however its activity number stands.
// On the narrowest screen the hall shrinks as a whole: its button column and its banner both stay
// on the screen, and on the design width it keeps its size.
TEST_F(ServerActivityTest, OnANarrowScreenTheWholeHallStaysOnIt) {
  Push(Phases());
  const auto on_screen = [](std::string_view node) {
    const Node* found = FindNode(Format("%s/%s", kHall, node));
    return found ? found->BoundsOnScreen() : Rect{};
  };
  const struct {
    int width;
    bool shrunk;
  } screens[] = {{Stage::kMinWidth, true}, {1334, false}};
  // The stage is resized before the hall opens, and the hall is released at the end of each pass,
  // so each width is tested on a freshly loaded hall. The design width comes last, which also
  // leaves the stage at that size.
  for (const auto& screen : screens) {
    SCOPED_TRACE(screen.width);
    Stage::Instance().Resize(screen.width, Stage::kHeight);
    OpenHall();
    const Rect list = on_screen("ph_btn_select_list");
    const Rect banner = on_screen("layout_activity_pic");
    EXPECT_GE(list.x, 0);
    EXPECT_LE(banner.Right(), static_cast<float>(screen.width));
    EXPECT_EQ(Hall().GetRootNode()->Scale().x < 1, screen.shrunk);
    Hall().Close();
    Hall().Release();
  }
}

// While the opening week runs the hall lists one group of buttons: a group that no running
// event belongs to closes the hall as it loads, and the week's own group opens at its first page.
TEST_F(ServerActivityTest, WhileTheWeekRunsTheHallListsOnlyTheAskedGroup) {
  Push(Phases());
  // SetUp's OPEN_SERVER activity keeps the week running, which limits the hall to the group passed
  // in. Group 2 has no running event then, so the hall must close before it builds a page; group 1
  // holds the sale.
  ServerActivityCtrl::Instance().OpenOpenserverView(2);
  Wait(1);
  EXPECT_FALSE(Hall().IsOpen());
  EXPECT_EQ(Hall().GetCurView(), nullptr) << "no page was built";
  ServerActivityCtrl::Instance().OpenOpenserverView(1);
  ASSERT_TRUE(WaitFor([] { return IsShown(Format("%s/ph_btn_select_list_1", kHall)); }, 5));
  EXPECT_EQ(TextOf(Format("%s/ph_btn_select_list_1/lbl_act_name", kHall)), "Opening Discounts");
}

TEST_F(ServerActivityTest, CatalogueRowsThatNoPageShowsShipButStayOutOfTheHalls) {
  using namespace ServerActClientId;
  const ClientActivityRow* drops = Data().GetClientActCfg(DROP_RATE_INCREASE);
  ASSERT_NE(drops, nullptr);
  EXPECT_EQ(drops->top_time, "") << "an empty time line, not the default one";
  EXPECT_EQ(drops->item_desc, "");
  EXPECT_EQ(drops->big_type, "");
  EXPECT_EQ(drops->picture, "4");
  const ClientActivityRow* spending = Data().GetClientActCfg(DAY_CONSUME_GOLD);
  ASSERT_NE(spending, nullptr);
  EXPECT_EQ(spending->limit, "need_consume_gold");
  EXPECT_EQ(spending->is_adapt, 1);
  EXPECT_THAT(spending->top_time, HasSubstr("<time_left>"));
  // An id without a row gives a null pointer, not the default row, so callers have to check the
  // result.
  EXPECT_EQ(Data().GetClientActCfg(34), nullptr);

  // 2056 and 2161 are the open types of rows 39 and 147, so those two activities really run here.
  // Their absence from the lists is therefore the halls' choice and not just the effect of a
  // closed activity.
  for (const int type : {ACTIVITY_TYPE::CLOSE_BETA, ACTIVITY_TYPE::RAND_CORNUCOPIA, 2056, 2161}) {
    Open(type, 4 * kDay);
  }
  std::vector<int> listed;
  for (const ClientActivityRow& row : Data().GetShowOpenActList()) listed.push_back(row.id);
  for (const ClientActivityRow& row : ActCloseBetaData::Instance().GetShowOpenActList(true)) {
    listed.push_back(row.id);
  }
  EXPECT_THAT(listed,
              testing::Not(testing::Contains(testing::AnyOf(
                  DAY_CONSUME_GOLD, DAY_ACTIVE_DEGREE, PERSONAL_PANIC_BUY, DROP_RATE_INCREASE))));
  // Guards the check above, which an empty list would also pass.
  EXPECT_THAT(listed, testing::Contains(ServerActClientId::COLLECT_ITEMS));
}

// The quoted steps in the paths pick a button by its text, so the test does not depend on the
// maze's place in the button column. Entering closes the hall first; the single query shows that
// the board is asked for once.
TEST_F(ServerActivityTest, TheMazePagePutsTheHallAwayAndOpensTheMaze) {
  Open(ACTIVITY_TYPE::MAZE, 4 * kDay);
  OpenHall();
  Tap(Format("%s/\"Tomb Labyrinth\"", kHall));
  ASSERT_TRUE(WaitFor([] { return IsShown(Format("%s/\"Enter the labyrinth\"", kHall)); }, 2));
  SaveShot("server_activity_maze");
  Sent().Clear();
  Tap(Format("%s/\"Enter the labyrinth\"", kHall));
  ASSERT_TRUE(WaitFor([] { return IsShown("MazeView"); }, 5));
  EXPECT_FALSE(Hall().IsOpen());
  EXPECT_EQ(Sent().Count<CSQueryMaze>(), 1) << "the maze asks for its board as it opens";
}

TEST_F(ServerActivityTest, TheOpenServerMenuLeadsToTheWeeksFirstPageWhileTheWeekRuns) {
  const auto entry_dot = [] { return IsShown("OpenServerMenuView/row_1/img_remind"); };
  Push(Phases());
  // Puts the hall's kept position on the second button before it is opened. Without that, landing
  // on button 1 below would prove nothing, since 1 is also where a fresh hall starts.
  Hall().GetOpenServerBtnIndex(2);
  Hall().SelectHandler(2);
  Play("route open_activity");
  ASSERT_TRUE(WaitFor([] { return IsShown("OpenServerMenuView/row_1/btn_entry"); }, 5));
  EXPECT_EQ(TextOf("OpenServerMenuView/row_1/btn_entry"), "Opening Events");
  EXPECT_TRUE(entry_dot()) << "lit at login";
  Tap("OpenServerMenuView/row_1/btn_entry");
  ASSERT_TRUE(WaitFor([] { return IsShown(Format("%s/ph_list_view_1/label_price", kHall)); }, 5));
  EXPECT_EQ(Hall().SelectIndex(), 1) << "the week's first page, whatever was kept";
  EXPECT_EQ(TextOf(Format("%s/ph_btn_select_list_1/lbl_act_name", kHall)), "Opening Discounts");
  EXPECT_FALSE(IsShown("OpenServerMenuView"));

  Hall().Close();
  // An empty phase list ends the sale, so nothing is left to buy. The entry was also followed once
  // already, and the dot goes out only with both true.
  Push(SCDiscountBuyInfo{});
  Play("route open_activity");
  ASSERT_TRUE(WaitFor([] { return IsShown("OpenServerMenuView/row_1/btn_entry"); }, 5));
  EXPECT_FALSE(entry_dot()) << "followed once, and nothing waits in the week's events";
  Tap("OpenServerMenuView/row_1/btn_entry");
  Hall().Close();

  // Ending the week removes the events entry from the menu, and the remaining entry moves up: row
  // 1 now leads to the plan tab, and row 2 is gone.
  Push(SCActivityStatus{.activity_type = ACTIVITY_TYPE::OPEN_SERVER,
                        .status = static_cast<int>(ACTIVITY_STATUS::CLOSE)});
  Play("route open_activity");
  const char* const entry = "OpenServerMenuView/row_1/btn_entry";
  ASSERT_TRUE(WaitFor([&] { return IsShown(entry); }, 5));
  EXPECT_EQ(TextOf(entry), "Investment Plan") << "after the week, only the plan is left";
  EXPECT_FALSE(IsShown("OpenServerMenuView/row_2"));
  SaveShot("open_server_menu_after_the_week");
  Tap(entry);
  ASSERT_TRUE(WaitFor([] { return IsShown("RechargeView/img_plan"); }, 5)) << "at the plan tab";
  EXPECT_FALSE(IsShown("OpenServerMenuView"));
}

// The right offer is tapped before the left, so the last request with index 0 belongs to the left
// button. The third button closes the panel.
TEST_F(ServerActivityTest, TheFootprintPanelOpensByItsRouteAndAsksForEitherOffer) {
  FunOpen::Instance().OpenViewByName(GuideModuleName::ActAddUpRechargeView);
  ASSERT_TRUE(WaitFor([] { return IsShown("ActAddUpRechargeView/rich_left_txt"); }, 5));
  EXPECT_THAT(TextOf("ActAddUpRechargeView/rich_left_txt"), HasSubstr("(you hold 0)"));
  Sent().Clear();
  Tap("ActAddUpRechargeView/btn_adduprecharge_r");
  Tap("ActAddUpRechargeView/btn_adduprecharge_l");
  ASSERT_EQ(Sent().Count<CSOpenGameExchangeReq>(), 2);
  EXPECT_EQ(Sent().Last<CSOpenGameExchangeReq>()->index, 0);
  SaveShot("server_activity_add_up");
  Tap("ActAddUpRechargeView/btn_adduprecharge_c");
  EXPECT_FALSE(IsShown("ActAddUpRechargeView/rich_left_txt"));
}

// A tap trades while exchanges are left and then claims, as every row's tap does; with none left,
// or before the count, it only claims.
TEST_F(ServerActivityTest, AnAtlasExchangeTradesOnlyWhileExchangesAreLeft) {
  const auto operations = [this] {
    std::vector<int> kinds;
    for (const CSRandActivityOperaReq& request : Sent().All<CSRandActivityOperaReq>())
      kinds.push_back(request.opera_type);
    return kinds;
  };
  // The expected requests when no trade is possible: the claim goes out even then, so the trade is
  // the only part that depends on the exchanges left.
  const std::vector<int> claim_alone{RandActOperaType::FETCH_REWARD};
  constexpr int kAtlasType = 2081;
  Open(kAtlasType, 2 * kDay);
  OpenHall();
  // The sale has no phases here, so the collector holds button 1 and the atlas event is button 2.
  Tap(Format("%s/ph_btn_select_list_2", kHall));
  Wait(0.2);
  EXPECT_THAT(TextOf(Row(1, "rich_instruction")), HasSubstr("x4"));
  EXPECT_EQ(TextOf(Row(1, "rich_instruction2")), "") << "no count before the server's";
  Sent().Clear();
  Tap(Row(1, "btn_item_operate"));
  EXPECT_EQ(operations(), claim_alone) << "nothing to trade on before the count";

  // The last exchange may be made twice; a count past the limit leaves none, not fewer.
  std::vector<ActivityConvertRecord> made(7);
  made[1].times = 1;
  made[6].times = 5;
  Push(SCActivityConvertInfo{.rand_activity_type = kAtlasType, .convert_info_list = made});
  Wait(0.1);
  EXPECT_EQ(TextOf(Row(1, "rich_instruction2")), "Exchanges left: 1");
  EXPECT_EQ(TextOf(Row(2, "rich_instruction2")), "Exchanges left: 0");
  EXPECT_EQ(Data().GetConvertTimesLeft(6), 0);
  // An empty optional means that there is no such exchange, which callers must keep apart from 0,
  // an exchange that is used up.
  EXPECT_EQ(Data().GetConvertTimesLeft(7), std::nullopt) << "past the table";
  Sent().Clear();
  Tap(Row(1, "btn_item_operate"));
  EXPECT_EQ(operations(),
            (std::vector<int>{RandActOperaType::EXCHANGE, RandActOperaType::FETCH_REWARD}))
      << "the trade, then the claim";
  const CSRandActivityOperaReq trade = Sent().All<CSRandActivityOperaReq>().front();
  EXPECT_EQ(trade.rand_activity_type, kAtlasType);
  EXPECT_EQ(trade.param_1, 0);
  Sent().Clear();
  Tap(Row(2, "btn_item_operate"));
  EXPECT_EQ(operations(), claim_alone) << "none left";
  SaveShot("server_activity_atlas");
}

// A page of the second family, on a layout of its own.
class TopDescPage : public ActBaseViewTwo {
 public:
  // LoadView is called in this body and not by the base constructor. By then inits has its 0 and
  // virtual calls reach this class, so the override of InitView is the one that counts; from the
  // base constructor the call would stop at the base's version.
  TopDescPage(const OperatorPageArgs& args, std::string_view record) : ActBaseViewTwo(args) {
    LoadView("top_desc_test_ui_cfg", record);
  }
  int inits = 0;

 private:
  void InitView() override { ++inits; }
};

TEST_F(ServerActivityTest, TheSecondFamilyWritesTheEventsTimesAndDescriptionAtTheOrigin) {
  // The record is placed at the top right with an offset of 40 and 60 on purpose. The page has to
  // ignore that and put its root at 0, 0, which a record already at the origin could not show.
  WriteContent("scripts/gameui/config/top_desc_test_ui_cfg.json", R"([
{"name": "layout_top_desc", "size": [600, 300], "at": "top-right", "x": 40, "y": 60, "children": [
  {"name": "version_act_time", "style": "rich", "w": 500, "h": 30, "at": "top"},
  {"name": "version_act_des", "style": "rich", "w": 500, "h": 60, "at": "center"}]}
])");
  OpenHall();
  Node& content = *FindNode(Format("%s/layout_view_content", kHall));
  const OperatorPageArgs args{
      .host = Hall(), .content = content, .act_id = ServerActClientId::COLLECT_ITEMS};
  TopDescPage page(args, "layout_top_desc");
  EXPECT_EQ(page.inits, 1);
  const Node& root = page.GetNode("layout_top_desc");
  EXPECT_EQ(root.BoundsInParent().x, 0) << "the record's own place is not the page's";
  EXPECT_EQ(root.BoundsInParent().y, 0);
  page.RefreshView("any");
  const auto now = static_cast<int64_t>(kNow);
  EXPECT_EQ(
      page.Rich("version_act_time").ShownText(),
      TimeUtil::FormatSecond2MYHM(now) + "----" + TimeUtil::FormatSecond2MYHM(now + 4 * kDay));
  EXPECT_THAT(page.Rich("version_act_des").ShownText(), HasSubstr("festival glyphs"));

  Push(SCActivityStatus{.activity_type = kCollectType, .status = 0});
  // Overwrites the stored status with one that holds only the type, so neither a start nor an end
  // time is known. Both halves of the time line then come out empty and only the separator stays.
  ActivityData::Instance().SetActivityStatus({.type = kCollectType});
  page.RefreshView({});
  EXPECT_EQ(page.Rich("version_act_time").ShownText(), "----") << "no times known";

  // Declared before the page, so that it is in place when the constructor fails to find the layout
  // and logs its name. InitView must not run for such a page, and its later calls must do nothing.
  const ExpectedLog no_record("layout_not_there");
  TopDescPage missing(args, "layout_not_there");
  EXPECT_EQ(missing.inits, 0);
  missing.SetVisible(true);  // Nothing to show, and nothing breaks.
  missing.RefreshTopDesc();
}

// A page of the description family, as the single-reward pages build on it.
class DescPage : public ActBaseDescView {
 public:
  using ActBaseDescView::ActBaseDescView;
  using ActBaseView::Root;
};

TEST_F(ServerActivityTest, TheDescriptionPagesStandOverTheFirstPaintingInIdOrder) {
  OpenHall();
  Node& content = *FindNode(Format("%s/layout_view_content", kHall));
  DescPage glyphs({.host = Hall(), .content = content, .act_id = ServerActClientId::COLLECT_ITEMS});
  // A ranked event is included because PaintingFor would give it the second painting, while this
  // family takes the first for both pages.
  DescPage ranked({.host = Hall(), .content = content, .act_id = ServerActClientId::ALL_RANK});
  for (const DescPage* page : {&glyphs, &ranked}) {
    for (const std::string_view node : {"rich_text_one", "rich_text_two", "rich_normal_descrip2",
                                        "layout_little_title", "btn_operation", "ph_reward_item"}) {
      EXPECT_NE(page->FindNode(node), nullptr) << node;
    }
    const auto* painting =
        static_cast<const Sprite*>(page->Root()->FindByName("img_page_painting"));
    ASSERT_NE(painting, nullptr);
    EXPECT_EQ(painting->PicturePath(), ResPath::GetBigPainting("openserve_bg_1"))
        << "the first painting, even for a ranked event";
  }
  // The draw order is the activity id plus 100, so pages that share the hall's content node stack
  // in id order, whatever order they were built in.
  EXPECT_EQ(glyphs.Root()->ZOrder(), ServerActClientId::COLLECT_ITEMS + 100);
  EXPECT_EQ(ranked.Root()->ZOrder(), ServerActClientId::ALL_RANK + 100);
  using namespace ServerActClientId;
  for (const int ranked_id : {ADVANCED_REWARD, ALL_RANK, SEVENDAY_GOAL, GUILD_RANK_XIANGMENGZHAN}) {
    EXPECT_EQ(ActBaseListView::PaintingFor(ranked_id), "openserve_bg_2") << ranked_id;
  }
  // Pages with a painting of their own bring it; the base's choice knows only the ranked four.
  for (const int other_id : {COLLECT_ITEMS, BOSS_PRIZE, CS_GROUP_BUY}) {
    EXPECT_EQ(ActBaseListView::PaintingFor(other_id), "openserve_bg_1") << other_id;
  }
  glyphs.SetVisible(false);
  EXPECT_FALSE(glyphs.Root()->IsVisible());
}

// A page of the list family, over the painting of its activity, with a caption of its own.
class ListPage : public ActBaseListView {
 public:
  using ActBaseListView::ActBaseListView;
  using ActBaseListView::CreateActDesc;
  using ActBaseView::Root;
};

TEST_F(ServerActivityTest, AListPageStandsOverItsActivitysPaintingAndTakesACaption) {
  OpenHall();
  Node& content = *FindNode(Format("%s/layout_view_content", kHall));
  // Uses the same activity as the ranked description page, but here the painting follows
  // PaintingFor and is the second one.
  ListPage ranked({.host = Hall(), .content = content, .act_id = ServerActClientId::ALL_RANK});
  const auto* painting = static_cast<const Sprite*>(ranked.Root()->FindByName("img_page_painting"));
  ASSERT_NE(painting, nullptr);
  EXPECT_EQ(painting->PicturePath(), ResPath::GetBigPainting("openserve_bg_2"));
  const std::string caption = ResPath::GetOpenserver("text_jinjiebang");
  const Sprite& shown = ranked.CreateActDesc(caption);
  EXPECT_EQ(shown.PicturePath(), caption);
  EXPECT_EQ(shown.Parent(), ranked.Root());
  EXPECT_EQ(shown.Position(), (Vec2{500, 520}));
  EXPECT_EQ(shown.ZOrder(), 300);
  EXPECT_EQ(shown.Tag(), 300);
}

// The equipment events' pages, each its hall button: exchange, points, gifts.
constexpr int kExchangeType = 2074;
constexpr int kJifenType = 2084;
constexpr int kGiftType = 2085;

// Opens the three equipment events on top of the base fixture's two and then the hall, so every
// test of this class starts with the hall open and needs no OpenHall of its own. The events must
// open first for the hall to list their buttons.
class EquipEventsTest : public ServerActivityTest {
 protected:
  void SetUp() override {
    ServerActivityTest::SetUp();
    for (const int type : {kExchangeType, kJifenType, kGiftType}) Open(type, 2 * kDay);
    OpenHall();
  }

  void Choose(int act_id) {
    // The hall's buttons follow this list, so a page's button number is its place in it plus one.
    // The list is held in a local because the iterator found below is compared with end() and
    // begin() of the same vector.
    const std::vector<ClientActivityRow> shown = Data().GetShowOpenActList();
    const auto at = std::ranges::find(shown, act_id, &ClientActivityRow::id);
    ASSERT_NE(at, shown.end());
    Tap(Format("%s/ph_btn_select_list_%d", kHall, static_cast<int>(at - shown.begin()) + 1));
    Wait(0.2);
  }

  // Returns null both when the placeholder has no cell and when its cell is empty. The pointer
  // leads into the live cell, so it should be read before the page is redrawn or changed.
  static const ItemDataWrapper* CellData(int row, int cell) {
    // The cell sits in its placeholder.
    for (Node* node : FindShownNodes(Row(row, Format("ph_cell_%d/*", cell)))) {
      // A placeholder may hold nodes of other kinds, so the cast picks out the cell and skips the
      // rest.
      const auto* found = dynamic_cast<const BaseCell*>(node);
      if (found != nullptr) return found->HasData() ? &found->GetData() : nullptr;
    }
    return nullptr;
  }
};

TEST_F(EquipEventsTest, ThePointsAndGiftPagesShowTwoTiersOfEquipmentAtItsBest) {
  struct Case {
    int act_id;
    int cells;
    int first_item;
    int64_t num;    // What the first cell counts.
    int has_lucky;  // Whether it carries the lucky flag.
    bool glows;     // The quality effect over each cell.
  };
  // The points sheet holds three tiers of six items, the gift sheet two of five.
  for (const Case& c : {Case{ServerActClientId::EQUIP_JIFEN, 6, 5104, 0, 1, false},
                        Case{ServerActClientId::EQUIP_GIFT, 5, 5103, 1, 0, true}}) {
    SCOPED_TRACE(c.act_id);
    Choose(c.act_id);
    EXPECT_TRUE(IsShown(Row(2, "btn_item_operate")));
    EXPECT_FALSE(IsShown(Row(3, "btn_item_operate"))) << "two tiers, whatever the sheet holds";
    const ItemDataWrapper* first = CellData(1, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->item_id, c.first_item);
    EXPECT_EQ(first->num, c.num);
    EXPECT_EQ(first->param.has_lucky, c.has_lucky);
    EXPECT_THAT(first->param.xianpin_type_list, ElementsAre(1, 2, 3, 4, 5, 6)) << "a weapon";
    EXPECT_NE(CellData(1, c.cells), nullptr);
    EXPECT_EQ(IsShown(Row(1, "ph_cell_1/img_quality_effect")), c.glows);
    // One place past the tier's last item holds nothing, which pins the tier to exactly six items
    // for points and five for gifts.
    EXPECT_EQ(CellData(1, c.cells + 1), nullptr);
    EXPECT_THAT(TextOf(Format("%s/rich_text_three", kHall)), HasSubstr("70"));
  }
}

// The button's text and the count line both wait for the server. After the tap the row still
// offers the exchange; the push then sets bit 0 for row 1 and cur_value 1 for the line, and row 2
// stays as it was.
TEST_F(EquipEventsTest, AnExchangeShowsMadeAndCountsOnlyOnTheServersWord) {
  Choose(ServerActClientId::EQUIP_EXCHANGE);
  EXPECT_TRUE(IsShown(Row(3, "btn_item_operate")));
  EXPECT_EQ(TextOf(Format("%s/rich_text_three", kHall)), "Exchanges made: ")
      << "no count before the server's";
  Sent().Clear();
  Tap(Row(1, "btn_item_operate"));
  const std::optional<CSRandActivityOperaReq> claim = Sent().Last<CSRandActivityOperaReq>();
  ASSERT_TRUE(claim.has_value());
  EXPECT_EQ(claim->rand_activity_type, kExchangeType);
  EXPECT_EQ(claim->opera_type, RandActOperaType::FETCH_REWARD);
  EXPECT_EQ(claim->param_1, 0);
  EXPECT_EQ(TextOf(Row(1, "btn_item_operate")), "Exchange");

  Push(SCRandActivityRewardInfo{
      .rand_activity_type = kExchangeType, .cur_value = 1, .can_reward_flag = 0b1});
  Wait(0.1);
  EXPECT_EQ(TextOf(Row(1, "btn_item_operate")), Lang("Common", "YiLingQu"));
  EXPECT_EQ(TextOf(Row(2, "btn_item_operate")), "Exchange");
  EXPECT_EQ(TextOf(Format("%s/rich_text_three", kHall)), "Exchanges made: 1");
  EXPECT_FALSE(Data().now_reward_index.has_value()) << "the rows were redrawn in place";
}

// Runs on the plain client fixture, because the other fixture's SetUp already pushes a time
// message with day 3, and the day told first would have passed before the binding below. The
// counter is declared before the scope, so the binding is released while the counter still exists.
// Going from no day to 3 fires once, a repeat of 3 fires nothing, and 4 fires again.
TEST_F(ClientTest, TheSecondDayEventAlsoHearsTheFirstDayThatTheServerTells) {
  int heard = 0;
  Scope scope;
  scope += GlobalEventSystem::Bind(OtherEventType::PASS_DAY2, [&] { ++heard; });
  Push(SCTimeAck{.server_time = kNow, .open_days = 3});
  EXPECT_EQ(heard, 1);
  Push(SCTimeAck{.server_time = kNow + 60, .open_days = 3});
  EXPECT_EQ(heard, 1);
  Push(SCTimeAck{.server_time = kNow + kDay, .open_days = 4});
  EXPECT_EQ(heard, 2);
}

}  // namespace
}  // namespace corvanth
