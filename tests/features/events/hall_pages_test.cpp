/*
 * Drives the pages of the server activity hall in a running client and checks some of their rules
 * as plain functions. A page test enters as a prepared role through Play, opens a page by its
 * client activity id and acts by taps or by pushed server messages. It then reads nodes by name
 * and the shared ServerActivityData. Where an answer or a redraw takes time, WaitFor or Wait
 * stands between the act and its check. The rule tests feed tables of inputs and compare the
 * results.
 */
#include <gmock/gmock.h>

#include <functional>

#include "base/format.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/dungeons/hall/double_gain_seams.h"
#include "features/dungeons/hall/fu_ben_panel_data.h"
#include "features/events/server_activity/draws/act_gobal_xunbao_view.h"
#include "features/events/server_activity/draws/act_lucky_draw_view.h"
#include "features/events/server_activity/hall/act_double_gain_view.h"
#include "features/events/server_activity/hall/act_purchase_list_view.h"
#include "features/events/server_activity/ranks/act_daily_rank_views.h"
#include "features/social/rank/rank_api.h"
#include "framework/language.h"
#include "player/activity/server_act_client_id.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "protocol/activity.h"
#include "protocol/activity_type.h"
#include "protocol/hall_draws.h"
#include "protocol/rank.h"
#include "protocol/server_activity.h"
#include "protocol/treasure_hunt.h"
#include "support/hall_page_fixture.h"
#include "ui/widgets/scroll_view.h"

namespace corvanth {
namespace {

constexpr int kMapScrap = 51202;

int64_t Held(int item_id) { return ItemData::Instance().GetItemNumInBagById(item_id); }
// Adds up the stacks of the whole bag and skips empty slots, so a prize can be noticed without
// knowing which item it is. The highest index is itself a slot, hence the <=.
int64_t BagItems() {
  int64_t count = 0;
  for (int index = 0; index <= ItemData::Instance().GetBagMaxIndex(); ++index) {
    if (const ItemDataWrapper* item = ItemData::Instance().GetGridData(index)) count += item->num;
  }
  return count;
}

// ---- Rules ----

TEST(LuckyStarsRulesTest, TheGoldStillNeededRunsFrom200DownTo1) {
  struct Case {
    int64_t spent;
    int64_t needed;
  };
  // The result is what is missing to the next multiple of 200, so an exact multiple asks for the
  // full 200 again and never for 0. The negative case needs a floored remainder: -50 stands 150
  // into its step, which leaves 50.
  for (const Case& c :
       {Case{0, 200}, Case{150, 50}, Case{200, 200}, Case{201, 199}, Case{399, 1}, Case{-50, 50}}) {
    EXPECT_EQ(ActDrawsData::GoldToNextLuckyDraw(c.spent), c.needed) << c.spent;
  }
}

TEST(TreasureHuntRulesTest, TheBarStandsOnItsMarksAndSharesTheSegmentsBetween) {
  // The marks start at 0.08 and lie 0.12 apart, so these three milestones stand at 0.08, 0.20 and
  // 0.32. A count between two milestones takes its share of the segment: 300 is halfway from 200
  // to 400 and gives 0.20 + 0.5 * 0.12 = 0.26. Below the first milestone, 50 of 100 gives half of
  // 0.08.
  const std::vector<int64_t> three = {100, 200, 400};
  struct Case {
    std::vector<int64_t> milestones;
    int64_t count;
    double fill;
  };
  // A count of 400 rests on the last mark, and 401 fills the bar to 1. A lone milestone gives 0
  // even when the count has passed it.
  for (const Case& c :
       {Case{three, 300, 0.26}, Case{three, 200, 0.2}, Case{three, 401, 1}, Case{three, 400, 0.32},
        Case{three, 100, 0.08}, Case{three, 50, 0.04}, Case{three, 0, 0}, Case{{500}, 900, 0},
        // Two milestones of one count: the upper mark, no division by nothing.
        Case{{100, 100, 300}, 100, 0.08}, Case{{100, 200, 200, 400}, 200, 0.2},
        // A ninth milestone has no mark: the bar runs on the first eight.
        Case{{1, 2, 3, 4, 5, 6, 7, 8, 9}, 8, 0.92}, Case{{1, 2, 3, 4, 5, 6, 7, 8, 9}, 9, 1}}) {
    EXPECT_NEAR(ActGobalXunbaoData::GetBarPercent(c.milestones, c.count), c.fill, 1e-9)
        << c.count << " of " << c.milestones.size();
  }
  // A place past the eighth mark takes the eighth mark's position.
  EXPECT_DOUBLE_EQ(ActGobalXunbaoData::GetPercent(9), ActGobalXunbaoData::GetPercent(8));
}

class DailyRankRulesTest : public ClientTest {};

TEST_F(DailyRankRulesTest, TheHourFormFoldsTheDaysIntoItsHours) {
  const ActivityLeftTime left{.day = 1, .hour = 2, .min = 5};
  using Form = DailyRankBoard::TimeForm;
  // One day and two hours make 1 * 24 + 2 = 26 hours; the minutes stay as they are.
  EXPECT_EQ(DailyRankBoard::TimeText(Form::kHoursMinutes, left), Lang("Common", "TimeStr1", 26, 5));
  EXPECT_EQ(DailyRankBoard::TimeText(Form::kDaysHoursMinutes, left),
            Lang("Common", "TimeStr", 1, 2, 5));
  EXPECT_EQ(DailyRankBoard::TimeText(Form::kHoursMinutes, std::nullopt), "");
}

// ---- The pages against the practice server ----

class HallPagesTest : public HallPageTest {};

// A page's operation button opens its window over the hall, which stays open beneath it.
TEST_F(HallPagesTest, AnOperationButtonOpensItsWindowOverTheHall) {
  Play("enter veteran\nwait 2");
  for (const int act_id : {ServerActClientId::GROUP_BUYING, ServerActClientId::LUCKY_DRAW}) {
    ServerActivityCtrl::Instance().OpenOpenserverAt(act_id);
    ASSERT_TRUE(WaitFor([] { return TextOf(InHall("btn_operation")) == "Top Up"; }, 5)) << act_id;
    Tap(InHall("btn_operation"));
    ASSERT_TRUE(WaitFor([] { return IsShown("RechargeView"); }, 5)) << act_id;
    EXPECT_TRUE(IsShown(kHall)) << act_id;
    Play("key back\nwait 1");
    // Asserted because a window still open would satisfy the next page's wait at once.
    ASSERT_FALSE(IsShown("RechargeView")) << act_id;
  }
}

// The list pages: the equipment points and gifts show their first two tiers; the exchange
// counts the server's exchanges; the collector names the last tier's items with the bag's counts
// and titles every row's button with its one word; its button opens the bag.
TEST_F(HallPagesTest, TheListPagesShowTheirTiersAndTheirOwnProgress) {
  Play("enter veteran\nwait 2");
  // Gives each page a freshly opened hall by closing one left from the page before. The first row
  // tells that the list is built, and the extra second lets the rest settle.
  const auto open = [this](int act_id) {
    if (IsShown(kHall)) Play("key back\nwait 1");
    ServerActivityCtrl::Instance().OpenOpenserverAt(act_id);
    ASSERT_TRUE(WaitFor([] { return IsShown(InHall("ph_list_view_1")); }, 5)) << act_id;
    Wait(1);
  };
  // Rows are numbered from 1 without gaps, so the first name that is not shown ends the count.
  const auto rows_shown = [] {
    int rows = 0;
    while (IsShown(InHall(Format("ph_list_view_%d", rows + 1)))) ++rows;
    return rows;
  };
  for (const int act_id : {ServerActClientId::EQUIP_JIFEN, ServerActClientId::EQUIP_GIFT}) {
    open(act_id);
    ASSERT_GE(Data().GetActivityItemDataList(act_id).size(), 2U) << act_id;
    EXPECT_EQ(rows_shown(), 2) << act_id;
    EXPECT_THAT(TextOf(InHall("rich_text_three")),
                testing::HasSubstr(std::to_string(RoleData::Vo().level)));
  }

  open(ServerActClientId::EQUIP_EXCHANGE);
  const std::optional<int64_t> made = Data().GetCurrentValue(ServerActClientId::EQUIP_EXCHANGE);
  ASSERT_TRUE(made);
  EXPECT_THAT(TextOf(InHall("rich_text_three")), testing::HasSubstr(std::to_string(*made)));
  EXPECT_EQ(
      rows_shown(),
      static_cast<int>(Data().GetActivityItemDataList(ServerActClientId::EQUIP_EXCHANGE).size()));

  open(ServerActClientId::COLLECT_ITEMS);
  const std::vector<RandRewardRow>* tiers =
      Data().GetActRewardListByActId(ServerActClientId::COLLECT_ITEMS);
  ASSERT_TRUE(tiers && !tiers->empty());
  // The expected line takes the last tier's items in order, each as its name, the count held and a
  // blank, for example "Name x 3 ". That tier has to need at least one item, since the last blank
  // is cut off below.
  std::string progress;
  for (const int id : tiers->back().need_item) {
    progress += Format("%s x %d ", ItemData::GetItemConfig(id)->name, Held(id));
  }
  progress.pop_back();  // The line's last blank is not drawn.
  EXPECT_THAT(TextOf(InHall("rich_text_three")), testing::HasSubstr(progress));
  ASSERT_EQ(rows_shown(), static_cast<int>(tiers->size()));
  for (int row = 1; row <= rows_shown(); ++row) {
    EXPECT_EQ(TextOf(InHall(Format("ph_list_view_%d/btn_item_operate", row))), "Exchange") << row;
  }
  ASSERT_EQ(TextOf(InHall("btn_operation")), "Open Bag");
  Tap(InHall("btn_operation"));
  EXPECT_TRUE(WaitFor([] { return IsShown("RoleBagView"); }, 5));
}

// The sale's own texts and tag, whatever id the page was made for; a purchase that keeps the
// number of goods redraws the rows where they stand.
TEST_F(HallPagesTest, TheDiscountPageFollowsTheLevelAndRedrawsItsRowsInPlace) {
  // The sale is the week's first page, shown as the hall opens.
  Play(
      "enter veteran\ntap btn_open_server_act\n"
      "until ActOpenServerView/ph_list_view_1/btn_item_operate Buy");
  auto* page = Shown<ActPurchaseListView>();
  ASSERT_NE(page, nullptr);
  // A missing node and a node of another class both end as null here, so one check covers both.
  const auto* tag = dynamic_cast<const Sprite*>(FindNode(InHall("img_one_time_only")));
  ASSERT_NE(tag, nullptr);
  EXPECT_EQ(tag->PicturePath(), "res/xui/openserver/one_time_only.png");
  EXPECT_EQ(tag->ZOrder(), 999) << "in front of the page";
  SaveShot("hall_pages_discount");
  EXPECT_FALSE(IsShown(InHall("btn_operation"))) << "the sale's row names no button";
  EXPECT_THAT(TextOf(InHall("rich_text_three")),
              testing::HasSubstr(std::to_string(RoleData::Vo().level)));
  EXPECT_THAT(TextOf(InHall("rich_text_two")), testing::HasSubstr("when its time runs out"))
      << "the time line as the row writes it";
  // Only the role's data changes here, and the refresh has to pick it up. A page that kept the
  // text from its opening would still show the old level.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 321);
  page->RefreshView({});
  EXPECT_THAT(TextOf(InHall("rich_text_three")), testing::HasSubstr("321"));

  ScrollView* list = nullptr;
  // Climbs from the first row through its parents to the nearest scroll view; without one the loop
  // ends at the root with null.
  for (Node* at = FindNode(InHall("ph_list_view_1")); at && !list; at = at->Parent()) {
    list = dynamic_cast<ScrollView*>(at);
  }
  ASSERT_NE(list, nullptr);
  Tap(InHall("ph_list_view_1/btn_item_operate"));
  ASSERT_TRUE(
      WaitFor([] { return Data().discount.GetPurchaseDiscountData().front().price == 888; }, 5))
      << "the good sold out and went down the list";
  list->JumpToBottom();
  // The bottom offset has to be above 0, or a list thrown back to its top could not be told from
  // one left alone.
  const float bottom = list->Offset();
  ASSERT_GT(bottom, 0);
  page->RefreshView({});
  Wait(0.2);
  EXPECT_FLOAT_EQ(list->Offset(), bottom) << "as many goods: redrawn in place, not scrolled";
  // Back at the top, the first row must carry the good that moved up. That shows the rows were
  // filled again and not merely left standing.
  list->JumpTo(0);
  Wait(0.2);
  EXPECT_EQ(TextOf(InHall("ph_list_view_1/label_price")), "888");
}

TEST_F(HallPagesTest, ALuckyStarRunLightsThreeLapsAndStopsOnTheDrawnPrizeWhichIsPaidOnce) {
  Play("enter veteran\nwait 2");
  OpenAt(ServerActClientId::LUCKY_DRAW);
  SaveShot("hall_pages_lucky_stars");
  const auto* title = dynamic_cast<const Sprite*>(FindNode(InHall("img_title")));
  ASSERT_NE(title, nullptr) << "the page's title is its word picture";
  EXPECT_EQ(title->PicturePath(), "res/xui/openserver/text_lucky_roll.png");
  EXPECT_FALSE(IsShown(InHall("label_title_name")));
  EXPECT_THAT(TextOf(InHall("rich_text_count")), testing::HasSubstr(": 2"));
  EXPECT_THAT(TextOf(InHall("rich_text_addcount")), testing::HasSubstr(" 150 "));
  ActLotteryDrawView* page = Shown<ActLotteryDrawView>();
  ASSERT_NE(page, nullptr);
  // -1 means that nothing has been drawn yet; 0 is a real result, as prizes count from 0.
  int drawn = -1;
  const Token heard = Data().draws.lucky_draw_drawn.Connect([&](int value) { drawn = value; });
  const int64_t before = BagItems();
  Tap(InHall("btn_begin_roll"));
  ASSERT_TRUE(WaitFor([&] { return drawn >= 0; }, 5));
  // One second into the run the lights are still moving, so the button is checked in mid-run. The
  // whole run gets up to ten seconds below.
  Wait(1);
  EXPECT_FALSE(ButtonAt("btn_begin_roll").IsEnabled()) << "the stars run";
  SaveShot("hall_pages_lucky_stars_running");
  ASSERT_TRUE(WaitFor([&] { return !page->Running(); }, 10));
  // The run makes three full laps of the eight cells and goes on to the prize's cell. Prizes count
  // from 0 and cells from 1: prize 4 lies on cell 5, reached after 3 * 8 + 5 = 29 lights.
  EXPECT_EQ(page->LitCount(), 3 * ActLotteryDrawView::kCells + drawn + 1);
  EXPECT_EQ(page->Lit(), std::vector<int>{drawn + 1});
  EXPECT_EQ(Data().draws.lucky_draw->lucky_draw_reward_can_fetch_count, 1);
  EXPECT_GT(BagItems(), before) << "the prize is in the bag";
  EXPECT_FALSE(ButtonAt("btn_begin_roll").IsEnabled()) << "until the page is refreshed";
  // The end of a run does not give the button back, but a refresh does, so the second draw needs
  // one first.
  page->RefreshView({});
  EXPECT_TRUE(ButtonAt("btn_begin_roll").IsEnabled());
  Tap(InHall("btn_begin_roll"));
  ASSERT_TRUE(
      WaitFor([&] { return Data().draws.lucky_draw->lucky_draw_reward_can_fetch_count == 0; }, 5));
  ASSERT_TRUE(WaitFor([&] { return !page->Running(); }, 10));
  // No draw is left: asked again, the server refuses and nothing more is paid.
  const int64_t paid = BagItems();
  page->RefreshView({});
  // Emptied so that the count below covers the third tap alone. The page still sends its request
  // with no draw left, and the refusal is the server's.
  Sent().Clear();
  Tap(InHall("btn_begin_roll"));
  // Something that must not happen cannot be waited for, so the server gets a fixed two seconds to
  // answer.
  Wait(2);
  EXPECT_EQ(Sent().Count<CSRandActivityOperaReq>(), 1);
  EXPECT_EQ(BagItems(), paid);
}

TEST_F(HallPagesTest, TheRunsEndOnTheirCellOrAtOnceWhenSkippedOrOffTheStars) {
  Play("enter veteran\nwait 2");
  OpenAt(ServerActClientId::LUCKY_DRAW);
  ActLotteryDrawView* page = Shown<ActLotteryDrawView>();
  ASSERT_NE(page, nullptr);
  // These are the two ends of a lap. The message counts from 0 and carries 0 and 7, and the runs
  // light 24 + 1 = 25 and 24 + 8 = 32 cells.
  for (const int hit : {1, 8}) {
    Push(SCRALuckyDrawResult{.value = hit - 1});
    ASSERT_TRUE(WaitFor([&] { return !page->Running(); }, 10)) << hit;
    EXPECT_EQ(page->LitCount(), 24 + hit) << hit;
    EXPECT_EQ(page->Lit(), std::vector<int>{hit}) << "cell 8 goes out before cell 1";
  }
  // A cell off the eight stops a run at once and gives the button back.
  Push(SCRALuckyDrawResult{.value = 3});
  Wait(0.5);
  EXPECT_TRUE(page->Running());
  EXPECT_FALSE(ButtonAt("btn_begin_roll").IsEnabled());
  // Value 8 would be cell 9. No wait follows, so the run has to stop while the message is being
  // handled.
  Push(SCRALuckyDrawResult{.value = 8});
  EXPECT_FALSE(page->Running());
  EXPECT_TRUE(ButtonAt("btn_begin_roll").IsEnabled());
  // Ticked, the prize lights at once and its notice is not held back.
  Tap(InHall("btn_check"));
  Push(SCRALuckyDrawResult{.value = 4});
  EXPECT_FALSE(page->Running());
  EXPECT_EQ(page->Lit(), std::vector<int>{5});
}

TEST_F(HallPagesTest, TheTreasureHuntTakesAScrapAndPaysAReachedMilestoneOnce) {
  Play(Format("enter veteran\n/gm additem:%d 3 1\nwait 2", kMapScrap));
  OpenAt(ServerActClientId::GOBAL_XUNBAO);
  SaveShot("hall_pages_treasure_hunt");
  auto* page = Shown<ActGobalXunbaoView>();
  ASSERT_NE(page, nullptr);
  // The realm has handed in 200: the first milestone (100) glows, the second (300) not yet.
  EXPECT_EQ(TextOf(InHall("lbl_schedule")), "200/1500");
  // The bar's scale runs to 100 here. A count of 200 lies halfway from milestone 100 to milestone
  // 300, so the bar stands halfway from the mark at 8 to the mark at 20, which is 14.
  ASSERT_TRUE(WaitFor([&] { return std::abs(page->BarShown() - 14) < 0.01; }, 5))
      << page->BarShown();
  ASSERT_NE(page->MilestoneCell(1), nullptr);
  EXPECT_TRUE(page->MilestoneCell(1)->Glows());
  EXPECT_FALSE(page->MilestoneCell(2)->Glows());
  const auto* count = dynamic_cast<const Label*>(page->MilestoneCell(1)->FindByName("lbl_cishu"));
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->Text(), "100");
  EXPECT_EQ(count->Style().size, 24) << "a milestone's count stands out at 24";
  EXPECT_EQ(TextOf(InHall("lbl_item_count")), "3/1");
  // Read before the tap, so the check does not depend on how many scraps the role had handed in
  // earlier.
  const int commits = Data().xunbao.info->commit_times;
  Tap(InHall("btn_turnin"));
  ASSERT_TRUE(WaitFor([&] { return Data().xunbao.info->commit_times == commits + 1; }, 5));
  EXPECT_EQ(Data().xunbao.info->server_commit_times, 201);
  EXPECT_EQ(Held(kMapScrap), 2);
  Wait(0.5);
  EXPECT_EQ(TextOf(InHall("lbl_item_count")), "2/1");
  // The first milestone pays once, however often it is asked for.
  const int64_t coins = Held(22000);
  // Sent through the controller and not by a tap, so both requests go out whatever the page shows.
  // Milestones count from 0 in the request and from 1 in MilestoneCell: param_1 = 0 is cell 1.
  for (int ask = 0; ask < 2; ++ask) {
    ServerActivityCtrl::Instance().SendRandActivityOperaReq(
        {.rand_activity_type = ACTIVITY_TYPE::ACT_GOBAL_XUNBAO,
         .opera_type =
             RA_NATIONAL_CELEBRATION_REQ_TYPE::RA_NATIONAL_CELEBRATION_REQ_TYPE_FETCH_REWARD,
         .param_1 = 0});
  }
  ASSERT_TRUE(WaitFor([] { return Data().xunbao.IsFetched(0); }, 5));
  // The fetched mark can come from the first answer, so the second request gets time to be
  // answered before the bag is counted.
  Wait(1);
  // One payment adds 2; paying both requests would add 4.
  EXPECT_EQ(Held(22000), coins + 2);
  EXPECT_FALSE(page->MilestoneCell(1)->Glows());
  // A milestone the realm has not reached pays nothing.
  ServerActivityCtrl::Instance().SendRandActivityOperaReq(
      {.rand_activity_type = ACTIVITY_TYPE::ACT_GOBAL_XUNBAO,
       .opera_type =
           RA_NATIONAL_CELEBRATION_REQ_TYPE::RA_NATIONAL_CELEBRATION_REQ_TYPE_FETCH_REWARD,
       .param_1 = 1});
  // The second milestone needs 300 and the realm stands at 201, so its reward must still be
  // unfetched once the server has had time to answer.
  Wait(1);
  EXPECT_FALSE(Data().xunbao.IsFetched(1));
}

TEST_F(HallPagesTest, ADailyRankingShowsItsHoldersEscapedAndItsOverlayOnlyWhenAsked) {
  Play("enter veteran\nwait 2");
  OpenAt(ServerActClientId::RAND_DAILY_CONSUME_RANK);
  auto* page = Shown<ActDailyRankWelfareView>();
  ASSERT_NE(page, nullptr);
  // While the opening week runs, the banner stands in for the description.
  EXPECT_FALSE(IsShown(InHall("rich_text_one")));
  EXPECT_TRUE(IsShown(InHall("img_daily_consume")));
  // The state line stands in the middle of its box, both ways.
  const ClientActivityRow* row = Data().GetClientActCfg(ServerActClientId::RAND_DAILY_CONSUME_RANK);
  ASSERT_NE(row, nullptr);
  Push(SCRandActivityRewardInfo{.rand_activity_type = row->open_type, .cur_value = 9000});
  Wait(0.5);
  const Node* state = FindNode(InHall("rich_text_three"));
  ASSERT_NE(state, nullptr);
  const Label* words = nullptr;
  // Searches depth first and keeps the first label it meets. A std::function gives the lambda a
  // name by which it can call itself.
  const std::function<void(const Node&)> find = [&](const Node& node) {
    if (!words) words = dynamic_cast<const Label*>(&node);
    for (const auto& child : node.Children()) find(*child);
  };
  find(*state);
  ASSERT_NE(words, nullptr) << TextOf(InHall("rich_text_three"));
  EXPECT_NEAR(words->Position().y, state->ContentSize().height / 2, 0.5);
  EXPECT_THAT(TextOf(InHall("ph_list_view_2/rich_instruction")), testing::HasSubstr("2"));
  // A row can cover a span of places: the second row is place 2 alone, the fourth is places 4 to
  // 10.
  EXPECT_THAT(TextOf(InHall("ph_list_view_4/rich_instruction")), testing::HasSubstr("4-10"));
  // The name has the form of the rich text's own markup. Drawn without escaping, it would be taken
  // as a colour command and its braces would not appear in the text.
  Push(SCGetPersonRankListAck{
      .rank_type = PersonRankType::RaDayConsumeNum,
      .rank_list = {
          {.user_id = 7, .user_name = "{wordcolor;ff0000;Mallory}", .rank_value = 9000}}});
  Wait(0.5);
  EXPECT_THAT(TextOf(InHall("ph_list_view_1/rich_holder_name")),
              testing::HasSubstr("{wordcolor;ff0000;Mallory}"))
      << "a name is shown as written, never as markup";
  SaveShot("hall_pages_daily_rank");
  EXPECT_FALSE(page->Board().OverlayShown());
  Tap(InHall("btn_check_rank"));
  EXPECT_TRUE(page->Board().OverlayShown());
  SaveShot("hall_pages_daily_rank_overlay");
  Tap(InHall("btn_close"));
  EXPECT_FALSE(page->Board().OverlayShown());
}

// The top-up ranking on its own layout: its time left counts in days, its state line names the
// day's top-up, and the overlay's button leads to the top-up window.
TEST_F(HallPagesTest, TheTopUpRankingCountsInDaysAndItsOverlayLeadsToTheTopUp) {
  Play("enter veteran\nwait 2");
  OpenAt(ServerActClientId::DAILY_CHONGZHI_RANK);
  ASSERT_NE(Shown<ActCsaDailyRankView>(), nullptr);
  const ClientActivityRow* row = Data().GetClientActCfg(ServerActClientId::DAILY_CHONGZHI_RANK);
  ASSERT_NE(row, nullptr);
  Push(SCRandActivityRewardInfo{.rand_activity_type = row->open_type, .cur_value = 640});
  Wait(0.5);
  EXPECT_THAT(TextOf(InHall("rich_text_three")), testing::HasSubstr("640"));
  // The expected text is built from the time left that the data reports, so the test does not
  // depend on when the activity ends.
  const std::optional<ActivityLeftTime> left =
      ServerActivityData::GetActivityLeftTime(row->open_type, row->get_type);
  ASSERT_TRUE(left.has_value());
  EXPECT_THAT(TextOf(InHall("rich_text_two")),
              testing::HasSubstr(Lang("Common", "TimeStr", left->day, left->hour, left->min)));
  EXPECT_TRUE(IsShown(InHall("rich_text_one"))) << "only the spenders' ranking has a banner";
  Tap(InHall("btn_check_rank"));
  SaveShot("hall_pages_top_up_ranking_overlay");
  EXPECT_EQ(TextOf(InHall("btn_operation_ranking")), "Top Up");
  Tap(InHall("btn_operation_ranking"));
  ASSERT_TRUE(WaitFor([] { return IsShown("RechargeView"); }, 5));
}

// After a claim made from one of its rows, a ranking's next redraw changes the rows where they
// stand and leaves the list where the player scrolled it; the redraw after that starts the list
// again from the top. Once the day's ranking has closed, its time line is empty.
TEST_F(HallPagesTest, ADailyRankingRedrawsInPlaceOnceAfterAClaimAndLosesItsTimeWhenClosed) {
  Play("enter veteran\nwait 2");
  OpenAt(ServerActClientId::RAND_DAILY_CONSUME_RANK);
  auto* page = Shown<ActDailyRankWelfareView>();
  ASSERT_NE(page, nullptr);
  // The reward list is the scroll view that holds the first tier's row.
  ScrollView* list = nullptr;
  for (Node* node = FindNode(InHall("ph_list_view_1")); node && !list; node = node->Parent()) {
    list = dynamic_cast<ScrollView*>(node);
  }
  ASSERT_NE(list, nullptr);
  list->JumpToBottom();
  const float scrolled = list->Offset();
  ASSERT_GT(scrolled, 0) << "too few tiers to scroll";
  // Sets the mark that a claim from a row leaves behind. The next refresh uses it up: it keeps the
  // offset and clears the index, so the refresh after that scrolls to the top.
  Data().now_reward_index = 2;
  page->RefreshView("");
  EXPECT_FLOAT_EQ(list->Offset(), scrolled);
  EXPECT_FALSE(Data().now_reward_index.has_value());
  page->RefreshView("");
  EXPECT_FLOAT_EQ(list->Offset(), 0);

  // Seen filled while the ranking is open, so the empty line at the end is the closing's doing.
  EXPECT_THAT(TextOf(InHall("rich_text_two")), testing::Not(testing::IsEmpty()));
  const ClientActivityRow* row = Data().GetClientActCfg(ServerActClientId::RAND_DAILY_CONSUME_RANK);
  ASSERT_NE(row, nullptr);
  Push(SCActivityStatus{.activity_type = row->open_type,
                        .status = static_cast<int>(ACTIVITY_STATUS::CLOSE)});
  page->RefreshView("");
  EXPECT_EQ(TextOf(InHall("rich_text_two")), "");
}

TEST_F(HallPagesTest, ADoublePeriodCountsDownAndTheBossHuntLeadsToTheBosses) {
  // The command takes the activity type, the status and the seconds. Type 2068 is the double
  // experience and 2069 the dungeons' double drop; status 2 opens the period, 1 leaves it waiting
  // and 0 ends it.
  Play("enter veteran\n/gm doubleperiod:2068 2 600\nwait 2");
  OpenAt(ServerActClientId::RAND_ACTIVITY_TYPE_EXP_DOUBLE);
  auto* page = Shown<ActDoubleGainView>();
  ASSERT_NE(page, nullptr);
  SaveShot("hall_pages_double_exp");
  EXPECT_TRUE(page->ClockShown());
  EXPECT_TRUE(IsShown(InHall("img_activity_time")));
  EXPECT_FALSE(IsShown(InHall("layout_desc")));
  EXPECT_THAT(TextOf(InHall("version_act_time")), testing::MatchesRegex(".+----.+"))
      << "the event's start and end";
  const int64_t left = page->ClockSeconds();
  // The script's wait and the opening of the page have already used a few of the 600 seconds,
  // hence the tolerance.
  EXPECT_NEAR(left, 600, 5) << "the clock runs to the end of the double period";
  Wait(3);
  EXPECT_NEAR(page->ClockSeconds(), left - 3, 1);
  // Both pages share one class, so the hall is closed in between; the page found next is then the
  // boss hunt's.
  ServerActivityCtrl::Instance().server_activity_view().Close();
  Wait(0.5);
  OpenAt(ServerActClientId::RAND_KILL_BOSS);
  auto* hunt = Shown<ActDoubleGainView>();
  ASSERT_NE(hunt, nullptr);
  SaveShot("hall_pages_kill_boss");
  EXPECT_FALSE(hunt->ClockShown());
  EXPECT_TRUE(IsShown(InHall("layout_desc")));
  Tap(InHall("btn_join"));
  EXPECT_TRUE(WaitFor([] { return !IsShown(std::string(kHall)); }, 5)) << "the hall gives way";
}

// The period's word and clock, the stamps of the dungeons and the team experience dungeon's
// double mark all follow the period that the server tells, not the event's days alone.
TEST_F(HallPagesTest, TheDoublePeriodsRuleThePagesAndTheDungeonStamps) {
  // The two periods begin in different states, the drop open and the experience waiting, which
  // shows that each is read by its own type.
  Play("enter veteran\n/gm doubleperiod:2069 2 600\n/gm doubleperiod:2068 1 300\nwait 2");
  const FuBenPanelData& hall = FuBenPanelData::Instance();
  EXPECT_TRUE(hall.GetIsDoubleDrop(DOUBLE_DROP_FB_TYPE::COPPER_FB));
  EXPECT_TRUE(hall.GetIsDoubleDrop(DOUBLE_DROP_FB_TYPE::TAFANG_FB));
  EXPECT_TRUE(hall.GetIsDoubleDrop(DOUBLE_DROP_FB_TYPE::EQUIP_FB));
  EXPECT_TRUE(hall.GetIsDoubleDrop(DOUBLE_DROP_FB_TYPE::FIGHT_MOUNT_FB));
  EXPECT_FALSE(DoubleGainSeams::Instance().double_exp_version_open()) << "it waits";

  OpenAt(ServerActClientId::RAND_ACTIVITY_TYPE_FB_DOUBLE_DROP);
  auto* page = Shown<ActDoubleGainView>();
  ASSERT_NE(page, nullptr);
  SaveShot("hall_pages_double_drop");
  const std::string desc = TextOf(InHall("version_act_des"));
  EXPECT_THAT(desc, testing::HasSubstr("Copper Vaults"));
  EXPECT_THAT(desc, testing::HasSubstr("Tower Defence"));
  EXPECT_THAT(desc, testing::HasSubstr("Armoury"));
  EXPECT_THAT(desc, testing::HasSubstr("War Mounts"));
  EXPECT_TRUE(page->ClockShown());

  // The armoury's tab of the dungeon hall wears its double-drop stamp while the period runs.
  Play("route fubenpanel#fubenpanel_equip\nwait 1");
  EXPECT_TRUE(IsShown("FuBenPanelView/img_equip_stamp"));
  // So does the war-mount tab, with its own stamp.
  Play("route fubenpanel#fubenpanel_fightmount\nwait 1");
  EXPECT_TRUE(IsShown("FuBenPanelView/img_fightmount_stamp"));
  Play("key escape\nwait 0.5");
  OpenAt(ServerActClientId::RAND_ACTIVITY_TYPE_FB_DOUBLE_DROP);
  // Fetched again because the hall has been opened anew since the pointer was taken.
  page = Shown<ActDoubleGainView>();
  ASSERT_NE(page, nullptr);

  Play("/gm doubleperiod:2069 0 600\nwait 1");
  EXPECT_FALSE(page->ClockShown()) << "an ended period shows no digits";
  EXPECT_FALSE(hall.GetIsDoubleDrop(DOUBLE_DROP_FB_TYPE::COPPER_FB));
  Play("/gm doubleperiod:2068 2 300\nwait 1");
  EXPECT_TRUE(DoubleGainSeams::Instance().double_exp_version_open());
}

class DoubleGainRulesTest : public ClientTest {};

TEST_F(DoubleGainRulesTest, EachListedKindAddsItsNameWhenDoubledAndABlankAlways) {
  struct Case {
    std::vector<int> list;
    std::string names;
  };
  // The list is indexed by dungeon kind, and an entry of 1 adds that kind's name. A blank follows
  // each entry, named or not: {0, 1, 0} gives a blank, "Copper Vaults" and two blanks. Other
  // numbers, such as 2 or -1, add their blank alone.
  for (const Case& c : {Case{{0, 1, 0}, " Copper Vaults  "}, Case{{}, ""},
                        Case{{1, 0, 0, 0, 1}, "Armoury    War Mounts "}, Case{{2, -1}, "  "}}) {
    EXPECT_EQ(ActDoubleGainView::DoubledDungeonNames(c.list), c.names) << c.names;
  }
}

TEST_F(DoubleGainRulesTest, OnlyAKnownPeriodOfADoubleKindIsKept) {
  struct Case {
    int type;
    int status;
    bool kept;
  };
  for (const Case& c : {Case{ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_EXP_DOUBLE, 2, true},
                        Case{ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_FB_DOUBLE_DROP, 1, true},
                        Case{ACTIVITY_TYPE::RAND_KILL_BOSS, 2, false},
                        Case{ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_FB_DOUBLE_DROP, 7, false},
                        Case{ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_EXP_DOUBLE, -1, false}}) {
    // Starts afresh for each case. The experience type comes first with a known status and last
    // with -1, and a status left from the first case would make the last look accepted.
    StartClient();
    Push(SCRandActivityVersionStatus{
        .rand_activity_type = c.type, .status = c.status, .next_status_time = 99});
    // Both parts have to be known: the boss hunt fails by its type, 7 and -1 by their status.
    EXPECT_EQ(ServerActivityData::Instance().GetVersionActivityNowStatus(c.type).has_value(),
              c.kept)
        << c.type << " " << c.status;
  }
  // Without an open double-drop period the boss hunt's list doubles nothing.
  Push(SCRandActivityRewardInfo{.rand_activity_type = ACTIVITY_TYPE::RAND_KILL_BOSS,
                                .cur_value_t = {.fb_open_list = {0, 1}}});
  EXPECT_FALSE(ServerActivityData::Instance().DoubledDropKinds());
  // The boss hunt's list came before the period and was kept, so the open status alone brings it
  // into effect.
  Push(SCRandActivityVersionStatus{
      .rand_activity_type = ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_FB_DOUBLE_DROP,
      .status = static_cast<int>(ACTIVITY_STATUS::OPEN)});
  EXPECT_EQ(ServerActivityData::Instance().DoubledDropKinds(), (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace corvanth
