/*
 * Checks the daily work window, its activity hall, its week calendar and a dungeon end panel by
 * pushing server messages into a client and reading back data, node texts and sent requests. Most
 * cases write a small sheet first, so the expected numbers can be worked out from the JSON here.
 * The usual path is to set the clock and role level, push an info, then ask the data object or
 * open the window and look at its nodes. Two parts differ: the calendar check reads the shipped
 * tables, and one fixture plays a script against the practice server.
 */
#include <ctime>
#include <set>
#include <tuple>

#include "base/format.h"
#include "base/text.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/dungeons/runtime/fu_ben_end_view.h"
#include "features/events/bizuo/activity_hall_rows.h"
#include "features/events/bizuo/bizuo_ctrl.h"
#include "features/events/bizuo/bizuo_hall_page.h"
#include "features/events/bizuo/bizuo_tables.h"
#include "features/events/bizuo/bizuo_week_page.h"
#include "features/events/bizuo/bizuo_work_page.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/day_counter/day_counter_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/daily_activity.h"
#include "protocol/day_counter.h"
#include "protocol/offline_rest.h"
#include "protocol/server_time.h"
#include "support/client_fixture.h"
#include "ui/widgets/button.h"
#include "ui/widgets/scroll_view.h"

namespace corvanth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using OperaType = DAILY_WORK_OPERA_REQ_TYPE;

// 2027-01-03 is a Sunday.
double January2027(int day, int hour) {
  // The month counts from 0 and the year from 1900, so 0 and 127 give January 2027.
  std::tm moment{.tm_hour = hour, .tm_mday = day, .tm_mon = 0, .tm_year = 127};
  // A negative flag lets mktime work out daylight saving itself. The result is local time, so the
  // hours in the cases are wall-clock hours wherever the test runs.
  moment.tm_isdst = -1;
  return static_cast<double>(std::mktime(&moment));
}

// Type 3 is listed on Sundays only, type 6 on Mondays only. Type 5 opens at level 90; type 9
// closes at level 60. Level 10 needs nothing to leave, as a top row may.
constexpr std::string_view kDailyWork = R"({
  "work_default_table": {"show_day": "0|1|2|3|4|5|6", "complete_max_times": 10, "buy_times": 0,
                         "exp_per_times": 10, "open_level": 1, "close_level": 0},
  "work": [
    {"type": 1, "name": "Daily Tasks"}, {"type": 2, "name": "Online"},
    {"type": 3, "name": "Sunday Run", "show_day": "0"}, {"type": 6, "name": "Monday Run", "show_day": "1"},
    {"type": 4, "name": "Guild Tasks"},
    {"type": 5, "name": "Escort", "open_level": 90},
    {"type": 7, "name": "Hunts", "complete_max_times": 20},
    {"type": 8, "name": "Raid", "complete_max_times": 10, "buy_times": 2, "exp_per_times": 500},
    {"type": 9, "name": "Trials", "close_level": 60, "complete_max_times": 6, "exp_per_times": 70},
    {"type": 11, "name": "Hall"}],
  "other": [{"gold_per_exp": 3}],
  "level_default_table": {"need_exp": 100},
  "level": [
    {"level": 0, "type": 0, "res_id": 301}, {"level": 1, "type": 0, "res_id": 301, "role_level": 40},
    {"level": 2, "type": 1, "res_id": 302}, {"level": 3, "type": 1, "res_id": 302},
    {"level": 4, "type": 2, "res_id": 303}, {"level": 5, "type": 2, "res_id": 303},
    {"level": 6, "type": 3, "res_id": 304}, {"level": 7, "type": 3, "res_id": 304},
    {"level": 8, "type": 3, "res_id": 304}, {"level": 9, "type": 3, "res_id": 304},
    {"level": 10, "type": 3, "res_id": 304, "need_exp": 0}],
  "week": []
})";

// Builds the smallest info a case needs. The join word is fixed at 5, binary 101, which sets bits
// 0 and 2; the join test and the hall cards both count on that. Level 2 with 0 exp stays below the
// 100 the sheet asks for, so no level-up is due by default.
SCDailyWorkAllInfo Info(std::vector<DailyWorkTimes> times, int level = 2, int exp = 0) {
  return {.level = level,
          .exp = exp,
          .is_can_findback = 1,
          .activity_hall_join_flag = 5,
          .complete_times_list = std::move(times)};
}

// Runs a client on the sheet above, with a level 70 role at Tuesday noon. Level 70 lies past type
// 9's closing level and below type 5's opening level, so both limits are in play from the start.
class BiZuoTest : public ClientTest {
 protected:
  void SetUp() override {
    // The sheet has to be in place before the base set-up, so that the client started there finds
    // this one.
    WriteContent("scripts/config/auto_new/dailywork_auto.json", kDailyWork);
    ClientTest::SetUp();
    RoleData::Instance().role_vo.level = 70;
    SetTime(January2027(5, 12));  // A Tuesday.
  }

  void SetTime(double time) { Push(SCTimeAck{.server_time = time, .open_days = 5}); }

  static const BiZuoData& Data() { return BiZuoCtrl::Instance().Data(); }

  // Reduces rows to their kind numbers in list order, so one matcher checks both which rows are
  // there and how they are sorted.
  static std::vector<int> Types(const std::vector<BiZuoWorkItem>& rows) {
    std::vector<int> types;
    for (const BiZuoWorkItem& row : rows) types.push_back(row.index);
    return types;
  }

  void OpenWorkTab() {
    BiZuoCtrl::Instance().Open(BiZuoView::kBB);
    // The find-back button stands for the whole tab here: once it shows, callers may read the
    // tab's other nodes.
    ASSERT_TRUE(WaitFor([] { return IsShown("BiZuoView/btn_find"); }, 5));
  }
};

// With the word at 5, positions 0 and 2 answer yes and 1 answers no. Positions 32 and -1 lie
// outside a 32-bit word and have to answer no rather than be used as a shift.
TEST_F(BiZuoTest, TheJoinWordAnswersByBitFromTheLeastSignificant) {
  EXPECT_FALSE(Data().GetIsParticipationBySeq(0));  // Nothing before the first info.
  Push(Info({}));
  EXPECT_TRUE(Data().GetIsParticipationBySeq(0));
  EXPECT_FALSE(Data().GetIsParticipationBySeq(1));
  EXPECT_TRUE(Data().GetIsParticipationBySeq(2));
  EXPECT_FALSE(Data().GetIsParticipationBySeq(32));
  EXPECT_FALSE(Data().GetIsParticipationBySeq(-1));
}

// The first look is the one in use from the start, but only once the level has unlocked it.
TEST_F(BiZuoTest, ALookStillLockedIsNeverShownInUse) {
  // Level 0 already has a sheet row with look 0, yet the look counts as unlocked only from level
  // 1. This case and the next push stand on the two sides of that border.
  Push(Info({}, 0));
  OpenWorkTab();
  Step(2);
  EXPECT_TRUE(Shows("Unlocked at Diligence Lv.1"));
  EXPECT_FALSE(IsShown("BiZuoView/img_yihuanhua"));
  Push(Info({}, 1));
  Step(2);
  EXPECT_FALSE(Shows("Unlocked at Diligence Lv.1"));
  EXPECT_TRUE(IsShown("BiZuoView/img_yihuanhua"));
}

TEST_F(BiZuoTest, TheWorkOfTheDayTurnsAtSixInTheMorning) {
  // Both weekday kinds are sent each time, so the choice between them is the client's. Kind 99 has
  // no row in the sheet and has to drop out of the list.
  const std::vector<DailyWorkTimes> both = {{.index = 3}, {.index = 6}, {.index = 99}};
  const struct {
    double time;
    // Monday at 05:00 still lists Sunday's kind 3, because the work day has not turned yet; at
    // 07:00 the same message lists kind 6.
    int listed;
  } cases[] = {{January2027(3, 10), 3}, {January2027(4, 5), 3}, {January2027(4, 7), 6}};
  for (const auto& [time, listed] : cases) {
    SetTime(time);
    Push(Info(both));
    EXPECT_THAT(Types(Data().GetCompleteTimesList()), ElementsAre(listed));
  }
}

TEST_F(BiZuoTest, UnfinishedWorkComesFirstAndTheAlwaysLastKindsBehindIt) {
  // Kind 7 has 10 of its 20 runs and is not finished, yet it falls behind kind 2. Kind 1 has 10 of
  // the default 10 and goes last. Kind 4 leads although it was sent last, so the order comes from
  // sorting and not from the message.
  Push(Info({{.index = 1, .complete_times = 10},
             {.index = 7, .complete_times = 10},
             {.index = 2},
             {.index = 4}}));
  EXPECT_THAT(Types(Data().GetCompleteTimesList()), ElementsAre(4, 2, 7, 1));
  // Before ten hunts, the hunts are ordinary unfinished work.
  Push(Info({{.index = 7, .complete_times = 9}, {.index = 2}, {.index = 4}}));
  EXPECT_THAT(Types(Data().GetCompleteTimesList()), ElementsAre(4, 7, 2));
}

TEST_F(BiZuoTest, FindingBackCostsTheMissedActivenessRoundedUpToWholeGold) {
  // Only kinds 8 and 9 survive. Kind 11 is left out although it has runs missing, -1 leaves kind 4
  // out, and kind 1 did all 10 of its runs. Kind 9 is closed to a level 70 role but can still be
  // recovered, unlike kind 5, which has not opened yet.
  Push(Info({{.index = 8, .yesterday_complete_times = 3},
             {.index = 9, .yesterday_complete_times = 0},  // 420 missed: 12.6 gold.
             {.index = 11, .yesterday_complete_times = 0},
             {.index = 4, .yesterday_complete_times = -1},
             {.index = 5, .yesterday_complete_times = 0},  // Opens above the role's level.
             {.index = 1, .yesterday_complete_times = 10}}));
  ASSERT_THAT(Types(Data().GetFindList()), ElementsAre(8, 9));
  const BiZuoWorkItem& raid = Data().GetFindList()[0];
  // Ten runs less the 2 in buy_times and the 3 done leave 5, and 5 x 500 is 2500.
  EXPECT_EQ(raid.MissedExp(), 2500);
  // The sheet's rate of 3 buys 100 points, so 2500 x 3 / 100 is 75 with nothing to round.
  EXPECT_EQ(Data().FindBackCost(raid), 75);
  EXPECT_EQ(Data().FindBackCost(Data().GetFindList()[1]), 13);
  // The total is the sum of the two rounded costs, 75 + 13.
  EXPECT_EQ(Data().GetFindAllYuanBao(), 88);
}

TEST_F(BiZuoTest, AnAffordableFindBackLightsTheLevelDotWithoutALevelUp) {
  RoleData& role = RoleData::Instance();
  // Both purses are emptied first, so the missing money is what keeps the dot dark.
  role.SetMainRoleInfoValue(&RoleInfo::gold, 0);
  role.SetMainRoleInfoValue(&RoleInfo::bind_gold, 0);
  Push(Info({{.index = 8, .yesterday_complete_times = 3}}, 2, 0));
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::bizuo_level_up), 0);
  // Bound gold alone is enough, and exactly the cost of 75 will do. With 0 of 100 exp no level-up
  // is due, so the lit dot can only come from the find-back.
  role.SetMainRoleInfoValue(&RoleInfo::bind_gold, 75);
  Push(Info({{.index = 8, .yesterday_complete_times = 3}}, 2, 0));
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::bizuo_level_up), 1);
}

// Level 9 with exactly 100 exp may rise, while level 10 may not even with 5000. Its row needs 0,
// so a plain comparison of exp with need would wrongly say yes there.
TEST_F(BiZuoTest, TheLastLevelNeverAsksForALevelUp) {
  EXPECT_EQ(Data().GetMaxLevel(), 10);
  // Look 0 has rows at levels 0 and 1 but answers 1, so level 0 does not count as an unlock. Look
  // 3 spans levels 6 to 10 and answers its lowest.
  EXPECT_EQ(Data().GetHuanHuaLevel(0), 1);
  EXPECT_EQ(Data().GetHuanHuaLevel(3), 6);
  Push(Info({}, 9, 100));
  EXPECT_EQ(Data().CanLevelUpRemind(), 1);
  Push(Info({}, 10, 5000));
  EXPECT_EQ(Data().CanLevelUpRemind(), 0);
  EXPECT_FALSE(Data().LevelUpBtnIsVisible());
}

TEST_F(BiZuoTest, ALevelMessagePatchesOnlyAStoredInfo) {
  // With no info stored there is nothing to patch, so the message must not create a half-filled
  // one. If it did, 500 exp against the 100 needed would light the reminder.
  Push(SCDailyWorkLevelInfo{.level = 3, .exp = 500});
  EXPECT_FALSE(Data().GetAllInfo().has_value());
  EXPECT_EQ(Data().CanLevelUpRemind(), 0);
  Push(Info({}, 2, 0));
  Push(SCDailyWorkLevelInfo{.level = 3, .exp = 150});
  ASSERT_TRUE(Data().GetAllInfo().has_value());
  EXPECT_EQ(Data().GetAllInfo()->level, 3);
  EXPECT_EQ(Data().GetAllInfo()->exp, 150);
  EXPECT_EQ(Data().GetAllInfo()->activity_hall_join_flag, 5);  // The rest stays as it came.
  EXPECT_EQ(Data().CanLevelUpRemind(), 1);
}

// The bar is exp over need in percent: 250 of 100 is cut to 100, and 25 of 100 gives 25. Level 10
// needs 0, so it has to be answered as full without dividing.
TEST_F(BiZuoTest, ALevelThatNeedsNothingShowsAFullBarAtTheTop) {
  Push(Info({}, 9, 250));
  EXPECT_DOUBLE_EQ(Data().LevelPercent(), 100);  // No more than full.
  Push(Info({}, 9, 25));
  EXPECT_DOUBLE_EQ(Data().LevelPercent(), 25);
  Push(Info({}, 10, 0));
  EXPECT_DOUBLE_EQ(Data().LevelPercent(), 100);
  OpenWorkTab();
  // At the top there is no next level to announce, so both level labels carry the same text.
  EXPECT_EQ(TextOf("BiZuoView/lbl_now_level"), TextOf("BiZuoView/lbl_max_level"));
  EXPECT_EQ(TextOf("BiZuoView/lbl_proess"), "Highest level");
}

// The tabs wear the event pages' tab picture, lit on the tab shown.
TEST_F(BiZuoTest, TheTabsWearTheEventPagesTabPicture) {
  Push(Info({}));
  OpenWorkTab();
  // The picture is read from the first child of the button's first child, so a change in how tab
  // buttons are nested breaks this lookup. A tab that is missing gives a readable text in the
  // failure instead of a null dereference.
  const auto tab_picture = [](int tab) {
    const Node* button = FindNode(Format("BiZuoView/tabbar/tab_%d", tab));
    if (button == nullptr) return std::string("<not shown>");
    return dynamic_cast<const Sprite&>(*button->Children().front()->Children().front())
        .PicturePath();
  };
  EXPECT_EQ(tab_picture(BiZuoView::kBB), "res/xui/common/toggle_115_select.png");
  EXPECT_EQ(tab_picture(BiZuoView::kBAH), "res/xui/common/toggle_115.png");
}

// The frame writes the held rest time in the rest windows' own units, and again on each purchase.
TEST_F(BiZuoTest, TheFrameWritesTheHeldRestTimeInTheRestWindowsUnits) {
  constexpr int kBought =
      static_cast<int>(OFFLINE_REST_INFO_NOTIFY_REASON::OFFLINE_REST_INFO_NOTIFY_REASON_BUY_TIME);
  Push(Info({}));
  // The time is pushed before the window opens, so the first check covers the opening draw; the
  // pushes in the loop cover the redraw of a window already open.
  Push(SCOfflineRestInfo{.notify_reson = kBought, .remain_offline_rest_time = 59});
  OpenWorkTab();
  EXPECT_THAT(TextOf("BiZuoView/lbl_off_line_time"), testing::EndsWith(": 59s"));
  // Units start at the largest one that is not zero: 59 shows seconds only and 3599 adds minutes.
  // 72000 is exactly 20 hours, and its zero minutes and seconds are still written, without
  // padding.
  for (const auto& [held, text] : {std::pair{3599, ": 59m59s"}, {72000, ": 20h0m0s"}}) {
    Push(SCOfflineRestInfo{.notify_reson = kBought, .remain_offline_rest_time = held});
    Step(1);
    EXPECT_THAT(TextOf("BiZuoView/lbl_off_line_time"), testing::EndsWith(text));
  }
}

// The open window is drawn again after the server's whole counter list, never after one counter.
TEST_F(BiZuoTest, OnlyAWholeCounterListRedrawsTheOpenWindow) {
  int64_t held = 59;
  // The override reads held by reference, so changing the variable changes what a redraw would
  // write without sending any message. The label's text thus tells whether a redraw took place.
  const Token rest = BiZuoCtrl::Instance().offline_rest_time.Override([&held] { return held; });
  // Six kinds are listed so that the list is taller than its frame and can be scrolled.
  Push(Info({{.index = 1}, {.index = 2}, {.index = 4}, {.index = 7}, {.index = 8}, {.index = 11}}));
  OpenWorkTab();
  EXPECT_THAT(TextOf("BiZuoView/lbl_off_line_time"), testing::EndsWith(": 59s"));
  held = 3599;
  Push(SCDayCounterItemInfo{.day_counter_id = DAY_COUNT::DAYCOUNT_ID_ACCEPT_HUSONG_TASK_COUNT,
                            .day_counter_value = 1});
  Step(1);
  EXPECT_THAT(TextOf("BiZuoView/lbl_off_line_time"), testing::EndsWith(": 59s"));
  // Only the time: the work list stays where the player scrolled it.
  BiZuoWorkPage* page = BiZuoCtrl::Instance().View().FindPage<BiZuoWorkPage>(BiZuoView::kBB);
  ASSERT_NE(page, nullptr);
  // The named place may be the scroll view itself or may hold it as a child, so both are tried.
  Node& place = page->GetNode("ph_bizuo_item_list");
  auto* list = dynamic_cast<ScrollView*>(&place);
  for (const auto& child : place.Children()) {
    if (!list) list = dynamic_cast<ScrollView*>(child.get());
  }
  ASSERT_NE(list, nullptr);
  // A list that fits its frame would be at its end whatever happened, and the last check would
  // prove nothing.
  ASSERT_GT(list->MaxOffset(), 0);
  list->JumpToBottom();
  Push(SCDayCounterInfo{.daycount_list = {0, 1}});
  Step(1);
  EXPECT_THAT(TextOf("BiZuoView/lbl_off_line_time"), testing::EndsWith(": 59m59s"));
  EXPECT_TRUE(list->IsAtEnd());
}

TEST_F(BiZuoTest, ARisingRoleLosesTheWorkThatClosesAndGainsWhatOpens) {
  // At level 50 kind 9 is open, since it closes at 60, and kind 5 waits for level 90. At 95 the
  // two have changed places. No second info is pushed, so the open state has to follow the role's
  // level by itself.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 50);
  Push(Info({{.index = 9}, {.index = 5}}));
  const auto open = [] {
    std::vector<int> types;
    for (const BiZuoWorkItem& row : Data().GetCompleteTimesList()) {
      if (row.is_open == 1) types.push_back(row.index);
    }
    return types;
  };
  EXPECT_THAT(open(), ElementsAre(9));
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 95);
  EXPECT_THAT(open(), ElementsAre(5));
}

// Escort is done once the accepted runs use up the sheet's free runs and those bought by VIP.
TEST_F(BiZuoTest, EscortIsDoneWhenTheFreeAndBoughtRunsAreTaken) {
  WriteContent("scripts/config/auto_new/husongcfg_auto.json",
               R"({"other": [{"free_husong_times": 2}]})");
  DayCounterData& counters = DayCounterData::Instance();
  const struct {
    int bought, accepted;
    // The limit is the 2 free runs plus the bought ones. Two accepted runs finish the work with
    // none bought, but with one bought the limit is 3 and it takes a third.
    bool done;
  } cases[] = {{0, 1, false}, {0, 2, true}, {1, 2, false}, {1, 3, true}};
  for (const auto& c : cases) {
    counters.SetDayCount(DAYCOUNT_ID_HUSONG_TASK_VIP_BUY_COUNT, c.bought);
    counters.SetDayCount(DAYCOUNT_ID_ACCEPT_HUSONG_TASK_COUNT, c.accepted);
    EXPECT_EQ(Data().GetIsComplete(BIZUO_TYPE::HU_SONG), c.done) << c.bought << " " << c.accepted;
  }
}

TEST_F(BiZuoTest, FindingBackAsksFirstAndSendsTheKindOrEverything) {
  Push(Info({{.index = 8, .yesterday_complete_times = 3}}));
  OpenWorkTab();
  Tap("BiZuoView/btn_find");
  ASSERT_TRUE(WaitFor([] { return IsShown("BiZuoFindView/btn_find_one"); }, 5));
  // Recovering costs gold, so the tap opens a confirmation and the request leaves only after its
  // OK button.
  Play("tap BiZuoFindView/btn_find_one\ntap Alert/btn_ok");
  std::optional<CSDailyWorkOperaReq> sent = Sent().Last<CSDailyWorkOperaReq>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->opera_type, OperaType::DW_OPERA_REQ_TYPE_FIND_BACK);
  // A single kind travels as its number with find_all at 0; recovering everything sends kind 0
  // with find_all at 1.
  EXPECT_EQ(sent->find_type, 8);
  EXPECT_EQ(sent->find_all, 0);
  Play("tap BiZuoFindView/btn_find_all");
  EXPECT_TRUE(Shows("75 gold"));
  Tap("Alert/btn_ok");
  // The first request is still on record, so the changed fields are what prove that a second one
  // was sent.
  sent = Sent().Last<CSDailyWorkOperaReq>();
  EXPECT_EQ(sent->find_type, 0);
  EXPECT_EQ(sent->find_all, 1);
}

// The power digits stand on their plate, 60 to the right of its edge, level with its middle.
TEST_F(BiZuoTest, TheLevelUpViewsPowerDigitsStandOnTheirPlate) {
  Push(Info({}, 3));
  BiZuoCtrl::Instance().UpView().Open();
  ASSERT_TRUE(WaitFor([] { return IsShown("BiZuoUpView/ph_capability"); }, 5));
  const Node* digits = FindNode("BiZuoUpView/ph_capability");
  ASSERT_TRUE(digits->Parent());
  EXPECT_EQ(digits->Parent()->Name(), "img_zhandoulibg");
  // The digits are placed by their middle: 60 in from the plate's edge plus half of the 180 width
  // gives 150.
  EXPECT_FLOAT_EQ(digits->Position().x, 60 + 180 / 2);  // its middle: 60 in, 180 wide
  SaveShot("bizuo_up_view");
}

// Nothing in play opens the level-up view; its own route does.
TEST_F(BiZuoTest, TheLevelUpViewOpensByItsRoute) {
  Push(Info({}, 3));
  // Asserting the route first separates an unregistered name from a view that fails to open.
  ASSERT_TRUE(FunOpen::Instance().HasRoute("BiZuoUpView"));
  FunOpen::Instance().OpenViewByName("BiZuoUpView");
  EXPECT_TRUE(WaitFor([] { return IsShown("BiZuoUpView/ph_capability"); }, 5));
}

TEST_F(BiZuoTest, NothingToFindBackIsRefusedWithoutAsking) {
  Push(Info({{.index = 8, .yesterday_complete_times = 3}}));
  BiZuoCtrl::Instance().OpenFindView();
  ASSERT_TRUE(WaitFor([] { return IsShown("BiZuoFindView/btn_find_all"); }, 5));
  EXPECT_FALSE(IsShown("BiZuoFindView/lbl_daily_tip"));
  // A new day's info while the view is open redraws it at once.
  Push(Info({{.index = 8, .yesterday_complete_times = 8}}));
  Step(2);
  EXPECT_TRUE(IsShown("BiZuoFindView/lbl_daily_tip"));
  // Earlier requests are cleared so that the count of 0 below speaks for this tap alone.
  Sent().Clear();
  Tap("BiZuoFindView/btn_find_all");
  EXPECT_TRUE(Shows("There is nothing to recover."));
  EXPECT_FALSE(IsShown("Alert/btn_ok"));
  EXPECT_EQ(Sent().Count<CSDailyWorkOperaReq>(), 0);
}

// Each of the four lists comes back one card shorter. An overdue card of type 3 goes first, even
// when it is the only one of its type; with none overdue a later duplicate goes and the first
// place is kept. Three cards that are not overdue therefore leave two.
TEST(BiZuoHallTest, OnlyOneCardOfTypeThreeStays) {
  const auto row = [](int type, int overdue) {
    HallActivity activity;
    activity.act_type = type;
    activity.is_overdue = overdue;
    return activity;
  };
  const auto types = [](const std::vector<HallActivity>& rows) {
    std::vector<std::pair<int, int>> kept;
    for (const HallActivity& each : rows) kept.emplace_back(each.act_type, each.is_overdue);
    return kept;
  };
  using Kept = std::vector<std::pair<int, int>>;
  EXPECT_EQ(types(BiZuoHallPage::KeepOneOfType3({row(3, 0), row(1, 0), row(3, 0)})),
            (Kept{{3, 0}, {1, 0}}));
  EXPECT_EQ(types(BiZuoHallPage::KeepOneOfType3({row(3, 1), row(3, 0)})), (Kept{{3, 0}}));
  EXPECT_EQ(types(BiZuoHallPage::KeepOneOfType3({row(1, 0), row(3, 1)})), (Kept{{1, 0}}));
  EXPECT_EQ(types(BiZuoHallPage::KeepOneOfType3({row(3, 0), row(3, 0), row(3, 0)})),
            (Kept{{3, 0}, {3, 0}}));
}

// Four activities of Tuesday noon, one in each state a card can show: too high for the role,
// under way, later today and over. The join word (5) marks act_seq 0 and 2 as joined.
constexpr std::string_view kHallRows = R"("activity_hall_default_table": {"opengame_day": 9999,
  "open_day": "1:2:3:4:5:6:7", "level": 1, "res_head": "spring", "open_tips": "Daily"},
  "activity_hall": [
    {"act_type": 9101, "act_seq": 3, "name": "Locked Run", "level": 999,
     "open_time": "10:00", "close_time": "23:00"},
    {"act_type": 9102, "act_seq": 0, "name": "Running Run", "open_time": "10:00", "close_time": "23:00"},
    {"act_type": 9103, "act_seq": 1, "name": "Later Run", "open_time": "20:00", "close_time": "21:00"},
    {"act_type": 9104, "act_seq": 2, "name": "Over Run", "open_time": "08:00", "close_time": "09:00"}],
  "week": [])";

// Opens the hall tab on the same sheet with activity rows added. The clock, the role level and the
// join word decide the state of each card, so changing one of them here changes the table of
// expected states below.
class BiZuoHallCardTest : public ClientTest {
 protected:
  void SetUp() override {
    // The hall rows are spliced in over the empty week list, and their text ends with that list
    // again, so the sheet keeps its key. The searched text has to match the sheet to the letter,
    // or no hall rows are added.
    WriteContent("scripts/config/auto_new/dailywork_auto.json",
                 ReplaceAll(std::string(kDailyWork), "\"week\": []", std::string(kHallRows)));
    ClientTest::SetUp();
    RoleData::Instance().role_vo.level = 70;
    Push(SCTimeAck{.server_time = January2027(5, 12), .open_days = 5});
    Push(Info({}));
    BiZuoCtrl::Instance().Open(BiZuoView::kBAH);
    ASSERT_TRUE(WaitFor([] { return IsShown("BiZuoView/ph_item_list/\"Over Run\""); }, 5));
  }

  // The card that carries an activity's name.
  static Node& Card(std::string_view name) {
    Node* node = FindNode(Format("BiZuoView/ph_item_list/\"%s\"", name));
    while (node != nullptr && node->FindByName("btn_attend") == nullptr) node = node->Parent();
    EXPECT_NE(node, nullptr) << name;
    return *node;
  }
};

// The first state that holds decides the join button and the time; the count is dark green once
// joined today and red before.
TEST_F(BiZuoHallCardTest, EachCardShowsItsActivitysStateAndWhetherItWasJoined) {
  struct Case {
    std::string_view name;
    bool locked;
    bool button;
    std::string caption;
    bool enabled;
    std::optional<std::string> time;  // Absent while the time is hidden.
    Color count;
  };
  const std::string attend = Lang("ActivityHall", "Attend");
  const Case cases[] = {
      {"Locked Run", true, false, attend, true, Lang("BiZuo", "NotKaiFang"), COLOR3B::RED},
      {"Running Run", false, true, attend, true, std::nullopt, COLOR3B::DARK_GREEN},
      {"Later Run", false, false, attend, true, "20:00 " + Lang("Activity", "KaiQi"), COLOR3B::RED},
      {"Over Run", false, true, Lang("Guild", "MiJingEnd"), false, std::nullopt,
       COLOR3B::DARK_GREEN},
  };
  for (const Case& c : cases) {
    Node& card = Card(c.name);
    const auto& button = dynamic_cast<PushButton&>(*card.FindByName("btn_attend"));
    const auto& timer = dynamic_cast<Label&>(*card.FindByName("lbl_timer"));
    const auto& times = dynamic_cast<Label&>(*card.FindByName("lbl_times"));
    EXPECT_EQ(card.FindByName("img_lock")->IsVisible(), c.locked) << c.name;
    EXPECT_EQ(button.IsVisible(), c.button) << c.name;
    // Caption and enabled state matter only on a visible button, so the values given for the
    // locked and the later card are not checked.
    if (c.button) {
      EXPECT_EQ(button.ShownText(), c.caption) << c.name;
      EXPECT_EQ(button.IsEnabled(), c.enabled) << c.name;
    }
    EXPECT_EQ(timer.IsVisible(), c.time.has_value()) << c.name;
    EXPECT_EQ(card.FindByName("img9_time_bg")->IsVisible(), c.time.has_value()) << c.name;
    if (c.time) EXPECT_EQ(timer.Text(), *c.time) << c.name;
    EXPECT_EQ(times.Style().color, c.count) << c.name;
  }
}

// The number is hours times 100 plus minutes. Minutes are padded to two digits and hours are not,
// so 905 reads 9:05 and 2000 keeps both zeros.
TEST(BiZuoWeekTest, StartTimesReadAsHoursAndTwoDigitMinutes) {
  EXPECT_EQ(BiZuoWeekCalendarRender::StartTime(2030), "20:30");
  EXPECT_EQ(BiZuoWeekCalendarRender::StartTime(2000), "20:00");
  EXPECT_EQ(BiZuoWeekCalendarRender::StartTime(905), "9:05");
}

// Turns the hall table and the week table into the same kind of cells so that they can be compared
// directly. A multiset is used so that a cell entered twice in one table and once in the other is
// still a difference.
class ShippedCalendarTest : public ClientTest {
 protected:
  // An activity at a time of a weekday, from 1 for Monday: what one cell of the calendar says.
  using Cell = std::tuple<int, int, std::string>;

  // "20:45" reads 2045, as the calendar counts.
  static int ClockTime(const std::string& text) {
    // Text that is no number becomes -1, so a malformed time stays in the set and shows up as a
    // mismatch instead of vanishing.
    return ParseInt(ReplaceAll(text, ":", "")).value_or(-1);
  }

  // Each start of each activity that the hall lists for the day and that does not run all day.
  std::multiset<Cell> HallCells() const {
    std::multiset<Cell> cells;
    for (const ActivityHallRow& row : hall_->activity_hall) {
      const bool all_day = row.open_time == "00:00" && row.close_time == "23:59";
      if (row.is_show_in_daily != 1 || all_day) continue;
      const std::vector<std::string> starts =
          row.open_time_2.empty() ? std::vector{row.open_time} : Split(row.open_time_2, "|");
      for (const std::string& start : starts) {
        for (const int day : SplitInts(row.open_day, ":"))
          cells.insert({ClockTime(start), day, row.name});
      }
    }
    return cells;
  }

  std::multiset<Cell> WeekCells() const {
    std::multiset<Cell> cells;
    for (const DailyWorkWeekRow& row : work_->week) {
      const std::string* names[] = {&row.name1, &row.name2, &row.name3, &row.name4,
                                    &row.name5, &row.name6, &row.name7};
      for (int day = 1; day <= 7; ++day) {
        // An empty name means that nothing starts at that time on that day, so it makes no cell.
        if (!names[day - 1]->empty()) cells.insert({row.activity_time, day, *names[day - 1]});
      }
    }
    return cells;
  }

  Table<DailyWorkHallTable> hall_;
  Table<DailyWorkTable> work_;
};

// The week calendar is the hall's timetable: every cell is an activity that the hall opens then,
// and every timed activity of the hall has its cells.
TEST_F(ShippedCalendarTest, EveryCellOfTheWeekIsTheHallsTimetable) {
  const std::multiset<Cell> hall = HallCells();
  // Two empty sets would compare equal, so a hall that failed to load has to stop the test here.
  ASSERT_FALSE(hall.empty());
  EXPECT_EQ(WeekCells(), hall);
}

class BiZuoAgainstServerTest : public PracticeTest {};

TEST_F(BiZuoAgainstServerTest, FindingEverythingBackTakesItsGoldAndEmptiesTheList) {
  Play("enter veteran\nroute bizuo\nuntil BiZuoView/lbl_now_level Lv.3");
  // The price is read before the taps, because the list it is summed from is empty afterwards.
  const int64_t total = BiZuoCtrl::Instance().Data().GetFindAllYuanBao();
  ASSERT_GT(total, 0);
  const int64_t before = RoleData::Instance().GetRoleInfo().gold;
  Play("tap BiZuoView/btn_find\ntap BiZuoFindView/btn_find_all\ntap Alert/btn_ok");
  // The tip for an empty list appears once the server's new info has come back, so the gold is
  // compared only after the payment.
  Play("until BiZuoFindView/lbl_daily_tip");
  EXPECT_EQ(RoleData::Instance().GetRoleInfo().gold, before - total);
  EXPECT_THAT(BiZuoCtrl::Instance().Data().GetFindList(), IsEmpty());
}

// ---- The end panel of the beast plaza and the tower of demons ----

class FuBenEndViewTest : public ClientTest {
 protected:
  void OpenWith(int64_t score, int64_t exp, int64_t coin) {
    Push(SCNotifyYaoShouGuangChangReward{{.score = score, .exp = exp, .bind_coin = coin}});
    ASSERT_TRUE(WaitFor([] { return IsShown("FuBenEndView/btn_get_reward"); }, 5));
  }
};

TEST_F(FuBenEndViewTest, TheChosenMultipleIsClaimedAndTheNextNoticeCloses) {
  OpenWith(860, 500, 100);
  EXPECT_EQ(TextOf("FuBenEndView/labe_exp_num"), "500");
  EXPECT_EQ(TextOf("FuBenEndView/text_triple"), "50 gold");
  Tap("FuBenEndView/layout_option_3");
  EXPECT_EQ(TextOf("FuBenEndView/labe_exp_num"), "500 x 3");
  // Going back to the single option takes the multiplier off the text again; the triple is then
  // chosen anew for the claim.
  Play("tap FuBenEndView/layout_option_2\ntap FuBenEndView/layout_option_1");
  EXPECT_EQ(TextOf("FuBenEndView/labe_exp_num"), "500");
  Play("tap FuBenEndView/layout_option_3\ntap FuBenEndView/btn_get_reward");
  ASSERT_TRUE(Sent().Last<CSGetYaoShouGuangChangReward>());
  EXPECT_EQ(Sent().Last<CSGetYaoShouGuangChangReward>()->times, 3);
  // Claiming does not close the panel by itself. It stays until the server's next notice, here one
  // with nothing in it.
  EXPECT_TRUE(IsShown("FuBenEndView/btn_get_reward"));
  Push(SCNotifyYaoShouGuangChangReward{});
  Step(2);
  EXPECT_FALSE(IsShown("FuBenEndView/btn_get_reward"));
}

TEST_F(FuBenEndViewTest, ClosingTakesTheSingleReward) {
  OpenWith(120, 500, 30);
  // The double is chosen before closing, so the claim for 1 shows that closing ignores the choice.
  Play("tap FuBenEndView/layout_option_2\ntap FuBenEndView/btn_close_window");
  ASSERT_TRUE(Sent().Last<CSGetYaoShouGuangChangReward>());
  EXPECT_EQ(Sent().Last<CSGetYaoShouGuangChangReward>()->times, 1);
  EXPECT_FALSE(IsShown("FuBenEndView/btn_get_reward"));
  // The panel also serves the tower, whose claim is a different message; a plaza reward must not
  // send that one.
  EXPECT_EQ(Sent().Count<CSGetSuoYaoTaReward>(), 0);
}

TEST_F(FuBenEndViewTest, ARunThatEarnedOnlyExperienceCanStillBeClaimed) {
  // Score and coins are 0 but experience is not, and the panel still opens. A notice with all
  // three at 0 is the one that closes it.
  OpenWith(0, 500, 0);
  Tap("FuBenEndView/btn_get_reward");
  ASSERT_TRUE(Sent().Last<CSGetYaoShouGuangChangReward>());
  EXPECT_EQ(Sent().Last<CSGetYaoShouGuangChangReward>()->times, 1);
}

}  // namespace
}  // namespace corvanth
