/*
 * Opens the description popup, the daily page and the plaza's icon in a running client, feeds them
 * state messages and day counters, and reads the result back from the nodes by path. The state
 * messages give the stage and its target time, the counters give the entries used, and the VIP
 * level sets how many more may be bought; the views combine the three. Views are expected to
 * follow a message while they are open, so tests push, wait briefly and read again. Entry requests
 * are checked in the list of sent messages, and red dots through the shared remind counts.
 */
#include "base/count_down_manager.h"
#include "base/format.h"
#include "engine/sound/sound_device.h"
#include "features/events/activity/activity_api.h"
#include "features/events/activity/activity_ctrl.h"
#include "features/events/daily_activity/daily_activity_data.h"
#include "features/events/day_activity/activity_desc_view.h"
#include "features/events/day_activity/day_activity_windows.h"
#include "framework/constants/colors.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "protocol/activity_type.h"
#include "protocol/daily_activity.h"
#include "protocol/day_counter.h"
#include "protocol/knapsack.h"
#include "protocol/vip.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

using testing::HasSubstr;

// One free plaza entry and two free tower climbs a day; VIP 6 may buy three of each.
constexpr int kVip = 6;
// The item that turns the popup's ticket line from red to green once one is in the bag.
constexpr int kPlazaTicket = 27731;
// Both the window's name and the root of the node paths below.
constexpr std::string_view kDesc = "ActivityDescView";

class ActivityDescTest : public ClientTest {
 protected:
  // The VIP level goes in before any popup opens, because the entries left to buy are worked out
  // from it.
  void SetUp() override {
    ClientTest::SetUp();
    RoleData::Instance().role_vo.level = 400;
    Push(SCVipInfo{.vip_level = kVip});
    Wait(1);
  }

  // A moment that many seconds from now in server time, cut to whole seconds. A negative argument
  // gives a moment already past.
  static int64_t In(double seconds) {
    return static_cast<int64_t>(TimeCtrl::GetServerTime() + seconds);
  }

  // The counter is set to this total, not raised by it: Used(c, 1) and then Used(c, 4) mean four
  // entries. The short wait lets open views take it up.
  void Used(DAY_COUNT counter, int entries) {
    Push(SCDayCounterItemInfo{.day_counter_id = counter, .day_counter_value = entries});
    Wait(0.1);
  }

  // A row that is not found ends this helper but not the test that called it, so the checks after
  // the call would still run and fail too.
  void OpenDesc(int act_type) {
    const DailyActShowRow* row = DailyActivityData::Instance().GetActDataByActType(act_type);
    ASSERT_NE(row, nullptr);
    activities::OpenActDescView(*row);
    Wait(1);
  }

  static std::string Desc(std::string_view node) { return TextOf(Format("%s/%s", kDesc, node)); }
};

// Entries beyond the free ones count as bought. With 4 used, 2 free and 3 allowed, 2 are bought,
// none is free and 1 may still be bought. With 9 used and 1 free, 8 are bought against 3 allowed,
// and the rest stops at 0 instead of going negative.
TEST(DailyEntryCountsTest, BoughtEntriesComeOffTheVipAllowance) {
  struct Case {
    int used, free_times, allowance;
    DailyEntryCounts expected;
  };
  const Case cases[] = {
      {1, 2, 3, {.bought = 0, .free_left = 1, .buys_left = 3}},
      {4, 2, 3, {.bought = 2, .free_left = 0, .buys_left = 1}},
      {0, 2, 0, {.bought = 0, .free_left = 2, .buys_left = 0}},
      {9, 1, 3, {.bought = 8, .free_left = 0, .buys_left = 0}},
  };
  for (const Case& c : cases) {
    const DailyEntryCounts got = DailyEntryCounts::Of(c.used, c.free_times, c.allowance);
    // Each field is checked apart and labelled used/free, so a failure names both the row and the
    // part of the sum that went wrong.
    EXPECT_EQ(got.bought, c.expected.bought) << c.used << "/" << c.free_times;
    EXPECT_EQ(got.free_left, c.expected.free_left) << c.used << "/" << c.free_times;
    EXPECT_EQ(got.buys_left, c.expected.buys_left) << c.used << "/" << c.free_times;
  }
}

TEST_F(ActivityDescTest, ThePopupSoundsAsItOpens) {
  std::vector<std::string> played;
  // Connected before the popup opens, since the sound is played during the opening.
  const Token listening = SoundDevice::Instance().on_effect.Connect(
      [&played](const std::string& path) { played.push_back(path); });
  OpenDesc(ACTIVITY_TYPE::YAOSHOUPLAZA);
  // Other sounds may play at the same time, so the test asks for this one among them and not for
  // the whole list.
  EXPECT_THAT(played, testing::Contains("res/audio/other/open_close_ui.mp3"));
}

TEST_F(ActivityDescTest, ThePopupShowsEntriesTicketScoresAndTheTimeToTheStart) {
  Used(DAYCOUNT_ID_JOIN_YAOSHOUGUANGCHANG, 0);
  // Status 1 waits for the start and counts to next_status_time; status 2 is running and counts to
  // next_standby_time. The label changes with it from "Starts in" to "Ends in".
  Push(SCYaoShouGuangChangState{
      {.status = 1, .next_status_time = In(90), .datais_valid = 1, .syt_max_score = 0}});
  OpenDesc(Day_Act_Type::YaoShouPlaza);
  EXPECT_THAT(Desc("text_daily_activity_name"), HasSubstr("Beast Plaza"));
  EXPECT_EQ(Desc("text_daily_count"), "1");
  EXPECT_EQ(Desc("text_daily_buy"), "3");
  // With no best run yet, its time stays empty and does not read 0, while the player's own score
  // does read 0.
  EXPECT_EQ(Desc("text_daily_first_time"), "");
  EXPECT_EQ(Desc("text_daily_my_time"), "0");
  EXPECT_TRUE(Shows("None yet"));
  EXPECT_THAT(Desc("text_time_dec"), HasSubstr("Starts in"));
  // The target lies 90 seconds ahead and OpenDesc spends about one of them, so 89 are left:
  // 00:01:29. Ten seconds later it is 00:01:19.
  EXPECT_EQ(Desc("text_open_time"), "00:01:29");
  Wait(10);
  EXPECT_EQ(Desc("text_open_time"), "00:01:19");
  // The cast is needed for the colour, which the text helpers do not give. The same pointer is
  // read again after the updates, so the popup has to recolour this label and not build a new one.
  const auto* ticket = dynamic_cast<const Label*>(FindNode(Format("%s/text_daily_daoju", kDesc)));
  ASSERT_NE(ticket, nullptr);
  EXPECT_EQ(ticket->Style().color, COLOR3B::RED);

  // A ticket in the bag, a best run on the server and an entry used: the popup follows.
  SCKnapsackItemChange change;
  change.item_id = kPlazaTicket;
  change.num = 1;
  Push(change);
  Push(SCYaoShouGuangChangState{{.status = 2,
                                 .next_standby_time = In(600),
                                 .datais_valid = 1,
                                 .syt_max_score = 700,
                                 .quanfu_topscore = 1860,
                                 .quanfu_topscore_uid = 9001,
                                 .quanfu_topscore_name = "Lady Wen"}});
  // Two used against one free entry means one was bought: no free entry is left, and 2 of the 3
  // that VIP 6 allows.
  Used(DAYCOUNT_ID_JOIN_YAOSHOUGUANGCHANG, 2);
  Wait(0.5);
  EXPECT_EQ(ticket->Style().color, COLOR3B::GREEN);
  EXPECT_EQ(Desc("text_daily_first_name"), "Lady Wen");
  EXPECT_EQ(Desc("text_daily_first_time"), "1860");
  EXPECT_EQ(Desc("text_daily_my_time"), "700");
  EXPECT_THAT(Desc("text_time_dec"), HasSubstr("Ends in"));
  EXPECT_EQ(Desc("text_daily_count"), "0");
  EXPECT_EQ(Desc("text_daily_buy"), "2");
}

// A label squeezed into its box reads smaller than its neighbours: every line stands at its size.
TEST_F(ActivityDescTest, EveryLineOfThePopupStandsAtItsOwnSize) {
  Push(SCYaoShouGuangChangState{{.status = 2,
                                 .next_standby_time = In(600),
                                 .datais_valid = 1,
                                 .syt_max_score = 1240,
                                 .quanfu_topscore = 1860,
                                 .quanfu_topscore_uid = 9001,
                                 .quanfu_topscore_name = "Lady Wen"}});
  OpenDesc(Day_Act_Type::YaoShouPlaza);
  const Node* desc = FindNode(Format("%s/layout_daily_desc", kDesc));
  ASSERT_NE(desc, nullptr);
  int lines = 0;
  // The lambda takes itself as an argument because it cannot call itself by name. Its return type
  // is written out so that the call inside its own body has a known type.
  const auto walk = [&](const Node& parent, const auto& self) -> void {
    for (const auto& child : parent.Children()) {
      const auto* label = dynamic_cast<const Label*>(child.get());
      // Hidden and empty labels are not counted or measured, but the walk still goes on into their
      // children.
      if (label != nullptr && label->IsVisible() && !label->Text().empty()) {
        ++lines;
        // Words wrapped onto more lines keep their size; a single line must hold them whole.
        const bool one_line = label->TextSize().height < 1.5f * LineHeight(label->Style());
        if (one_line) {
          // One unit of slack absorbs rounding between the two ways of measuring.
          EXPECT_GE(label->TextSize().width, TextWidth(label->Text(), label->Style()) - 1)
              << label->Text();
        }
      }
      self(*child, self);
    }
  };
  walk(*desc, walk);
  // Guards against a walk that finds few labels or none, which would pass without having measured
  // the popup.
  EXPECT_GE(lines, 16);
}

TEST_F(ActivityDescTest, APastTargetLeavesTheTimeAsItWasAndEndsTheCountDown) {
  Push(SCSuoYaoTaState{{.status = 1, .next_status_time = In(3600)}});
  OpenDesc(Day_Act_Type::SuoYaoTa);
  EXPECT_TRUE(CountDownManager::HasCountDown(ActivityDescView::kCountDownKey));
  // Read before the second message, so the check at the end compares with what was really on
  // screen.
  const std::string shown = Desc("text_open_time");
  // The target is five seconds past. The popup drops the count-down and leaves the old text, and
  // does not write a zero or negative time.
  Push(SCSuoYaoTaState{{.status = 2, .next_standby_time = In(-5)}});
  Wait(0.5);
  EXPECT_FALSE(CountDownManager::HasCountDown(ActivityDescView::kCountDownKey));
  EXPECT_EQ(Desc("text_open_time"), shown);
}

TEST_F(ActivityDescTest, EnteringTakesAFreeEntryFirstThenBuysOneWithinTheVipAllowance) {
  // One of the tower's two free climbs is used, so the tap takes the second: the request goes out
  // at once, with is_buy_times 0 and no question.
  Used(DAYCOUNT_ID_JOIN_SUOYAOTA, 1);
  OpenDesc(Day_Act_Type::SuoYaoTa);
  Tap("ActivityDescView/btn_enter_activity");
  ASSERT_EQ(Sent().Count<CSEnterSuoYaoTa>(), 1);
  EXPECT_EQ(Sent().Last<CSEnterSuoYaoTa>()->is_buy_times, 0);
  EXPECT_FALSE(IsShown("Alert"));
  // The popup is closed before it is opened again for the other activity.
  ActivityCtrl::Instance().Windows().DescView().Close();

  // The plaza's one free entry is used: buying one asks first, at its price.
  Used(DAYCOUNT_ID_JOIN_YAOSHOUGUANGCHANG, 1);
  OpenDesc(Day_Act_Type::YaoShouPlaza);
  Tap("ActivityDescView/btn_enter_activity");
  ASSERT_TRUE(IsShown("Alert"));
  EXPECT_THAT(TextOf("Alert"), HasSubstr("30 gold"));
  // The question alone sends nothing; the request follows the OK, this time with is_buy_times 1.
  EXPECT_EQ(Sent().Count<CSEnterYaoShouGuangChang>(), 0);
  Tap("Alert/btn_ok");
  ASSERT_EQ(Sent().Count<CSEnterYaoShouGuangChang>(), 1);
  EXPECT_EQ(Sent().Last<CSEnterYaoShouGuangChang>()->is_buy_times, 1);

  // Three bought already: VIP 6 allows no fourth, and nothing is asked or sent.
  Used(DAYCOUNT_ID_JOIN_YAOSHOUGUANGCHANG, 4);
  Tap("ActivityDescView/btn_enter_activity");
  EXPECT_FALSE(IsShown("Alert"));
  // Still the one request from the confirmed purchase above.
  EXPECT_EQ(Sent().Count<CSEnterYaoShouGuangChang>(), 1);
  EXPECT_EQ(Desc("text_daily_buy"), "0");
}

TEST_F(ActivityDescTest, TheDailyPageCountsDownToEachStartAndOpensTheDescription) {
  DayActivityWindows& windows = ActivityCtrl::Instance().Windows();
  windows.Open(ActivityViewIndex::DailyAct);
  Wait(1);
  // Opening the page makes it ask for both states itself. At least one request is expected, since
  // other parts of the client may ask as well.
  EXPECT_GE(Sent().Count<CSGetYaoShouGuangChangState>(), 1);
  EXPECT_GE(Sent().Count<CSGetSuoYaoTaState>(), 1);
  Push(SCYaoShouGuangChangState{{.status = 1, .next_status_time = In(3600)}});
  Wait(0.5);
  const std::string plaza = "ActivityView/page_21/ph_daily_activity_list_0";
  EXPECT_THAT(TextOf(plaza), HasSubstr("Beast Plaza"));
  // One hour ahead, read half a second later, shows as 00:59:59.
  EXPECT_THAT(TextOf(plaza), HasSubstr("00:59:59"));
  // The key ends in the entry's place in the list, so each entry can keep a count-down of its own.
  // The plaza is entry 0.
  EXPECT_TRUE(CountDownManager::HasCountDown("daily_act0"));
  // Four stars for the first reward, three for the second.
  EXPECT_TRUE(IsShown(plaza + "/img_star_1_4"));
  EXPECT_FALSE(IsShown(plaza + "/img_star_1_5"));
  EXPECT_TRUE(IsShown(plaza + "/img_star_2_3"));
  EXPECT_FALSE(IsShown(plaza + "/img_star_2_4"));
  // The tower has no state yet: its name alone, with no time, no rewards and no stars.
  const std::string tower = "ActivityView/page_21/ph_daily_activity_list_1";
  EXPECT_EQ(TextOf(tower + "/text_time"), "");
  EXPECT_EQ(TextOf(tower + "/text_reward_2"), "");
  EXPECT_FALSE(IsShown(tower + "/img_star_2_1"));

  // The entry itself takes the tap and opens the popup for its own activity.
  Tap(plaza);
  Wait(1);
  EXPECT_THAT(TextOf("ActivityDescView/text_daily_activity_name"), HasSubstr("Beast Plaza"));
  // The task hub keeps to its three chains.
  windows.DescView().Close();
  windows.Open(ActivityViewIndex::Task);
  Wait(1);
  EXPECT_THAT(TextOf("ActivityView/ph_task_grid_0"), HasSubstr("Rally Call"));
  EXPECT_FALSE(Shows("Beast Plaza"));
}

TEST_F(ActivityDescTest, OnlyTheRealmOfIllusionsNamesItsFourPlaces) {
  DayActivityWindows& windows = ActivityCtrl::Instance().Windows();
  windows.Open(ActivityViewIndex::HuanJing);
  Wait(1);
  // Boxes are numbered from 1, unlike the list entries of the daily page, which start at 0.
  for (int box = 1; box <= 4; ++box) {
    EXPECT_TRUE(IsShown(Format("ActivityView/page_22/layout_sj_box_%d", box))) << box;
  }
  EXPECT_THAT(TextOf("ActivityView/page_22/rich_sj_box_4"), HasSubstr("Dream Hall"));
  windows.Open(ActivityViewIndex::GuiTask);
  Wait(1);
  // The same part is looked for under another page: the boxes must not appear there just because
  // the page before had them.
  EXPECT_FALSE(IsShown("ActivityView/page_10/layout_sj_box_1"));
}

// The ring groups left, the reward for ten rings and the crystal gathers left each light their
// red dot; nothing counts for the rings before their record.
TEST_F(ActivityDescTest, TheRingsAndTheCrystalGathersCountTheirRedDots) {
  Remind& remind = Remind::Instance();
  // Until the first record the dot stays at 0, although the count behind it already answers ten
  // groups.
  EXPECT_EQ(remind.GetRemidNum(RemindId::daily_huan), 0);
  Push(SCPaohuanTaskInfo{.commit_times = 25, .has_fetch_complete_all_reward = 1});
  Wait(0.1);
  // 25 rings finish 2 groups of ten and leave 8. Of the 2 rewards earned one is fetched, so one is
  // left for the second dot.
  EXPECT_EQ(remind.GetRemidNum(RemindId::daily_huan), 8);
  EXPECT_EQ(remind.GetRemidNum(RemindId::daily_huan_reward), 1);
  Push(SCPaohuanTaskInfo{.commit_times = 100, .has_fetch_complete_all_reward = 10});
  Wait(0.1);
  // At 100 rings the ten groups are done, and with ten rewards fetched both dots go out.
  EXPECT_EQ(remind.GetRemidNum(RemindId::daily_huan), 0);
  EXPECT_EQ(remind.GetRemidNum(RemindId::daily_huan_reward), 0);

  Used(DAYCOUNT_ID_SHUIJING_GATHER, 0);
  // The full number is read from the client and not written here, so the test does not depend on
  // the configured limit. It has to be above 4, or taking 4 away below would already reach the
  // floor.
  const int all = remind.GetRemidNum(RemindId::act_shuijing);
  EXPECT_GT(all, 4);
  Used(DAYCOUNT_ID_SHUIJING_GATHER, 4);
  EXPECT_EQ(remind.GetRemidNum(RemindId::act_shuijing), all - 4);
  // More gathers than the limit allows give 0, not a negative count.
  Used(DAYCOUNT_ID_SHUIJING_GATHER, all + 10);
  EXPECT_EQ(remind.GetRemidNum(RemindId::act_shuijing), 0);
}

// The plaza's icon: waiting, it counts down in minutes and seconds with no effect, and the
// registry holds the plaza as standing by; at the end the effect calls while a free entry is left.
// Running, the registry holds it closed. The tower's state goes into the registry the same way.
class PlazaIconTest : public PracticeTest {
 protected:
  // The icon has to be on screen before a test starts. If it does not come up within the wait, the
  // failed ASSERT keeps the test body from running.
  void SetUp() override {
    PracticeTest::SetUp();
    Play("enter veteran");
    ASSERT_TRUE(WaitFor([] { return IsShown("btn_yaoshouplaza"); }, 10));
  }
  // No record reads as OPEN, a status that none of the checks below expects, so an absent record
  // fails them.
  static ACTIVITY_STATUS Registry(int type) {
    const std::optional<ActivityStatus> status =
        ActivityData::Instance().GetActivityStatuByType(type);
    return status ? status->status : ACTIVITY_STATUS::OPEN;
  }
};

TEST_F(PlazaIconTest, TheIconCountsDownToTheStartAndThenCallsWhileAFreeEntryIsLeft) {
  const auto now = [] { return static_cast<int64_t>(TimeCtrl::GetServerTime()); };
  Push(SCDayCounterItemInfo{.day_counter_id = DAYCOUNT_ID_JOIN_YAOSHOUGUANGCHANG,
                            .day_counter_value = 0});
  Push(SCYaoShouGuangChangState{{.status = 1, .next_status_time = now() + 90}});
  Wait(0.2);
  // Just under 90 seconds are left, so the minute is certain while the seconds move on; the text
  // is compared with itself two seconds later instead.
  EXPECT_THAT(TextOf("btn_yaoshouplaza/lbl_bottom"), testing::HasSubstr("01:"));
  EXPECT_FALSE(IsShown("btn_yaoshouplaza/effect_attention"));
  EXPECT_TRUE(CountDownManager::HasCountDown("yaoshou_fb_countdown"));
  EXPECT_EQ(Registry(ACTIVITY_TYPE::YAOSHOUPLAZA), ACTIVITY_STATUS::STANDY);
  SaveShot("plaza_icon_count_down");
  const std::string before = TextOf("btn_yaoshouplaza/lbl_bottom");
  Wait(2);
  EXPECT_NE(TextOf("btn_yaoshouplaza/lbl_bottom"), before);
  // With the waits before it this makes about 92 seconds, past the 90 of the target, so the
  // count-down has ended and cleared its text.
  Wait(90);
  EXPECT_FALSE(CountDownManager::HasCountDown("yaoshou_fb_countdown"));
  EXPECT_EQ(TextOf("btn_yaoshouplaza/lbl_bottom"), "");
  // The counter was set to 0 above, so the free entry is still there and the icon calls for it.
  EXPECT_TRUE(IsShown("btn_yaoshouplaza/effect_attention"));
  SaveShot("plaza_icon_effect");

  // Every free entry used: the end of the next count-down leaves the effect off.
  Push(SCDayCounterItemInfo{.day_counter_id = DAYCOUNT_ID_JOIN_YAOSHOUGUANGCHANG,
                            .day_counter_value = 5});
  // The target is one second past, so the count-down is over as soon as it would start and the
  // test need not wait for it.
  Push(SCYaoShouGuangChangState{{.status = 2, .next_standby_time = now() - 1}});
  Wait(0.2);
  EXPECT_EQ(Registry(ACTIVITY_TYPE::YAOSHOUPLAZA), ACTIVITY_STATUS::CLOSE);
  EXPECT_FALSE(IsShown("btn_yaoshouplaza/effect_attention"));

  // The tower has its own message, but its stages map the same way: status 1 is stored as STANDY
  // and status 2 as CLOSE.
  Push(SCSuoYaoTaState{{.status = 1, .next_status_time = now() + 60}});
  Wait(0.2);
  EXPECT_EQ(Registry(ACTIVITY_TYPE::SUOYAOTA), ACTIVITY_STATUS::STANDY);
  Push(SCSuoYaoTaState{{.status = 2, .next_standby_time = now() + 600}});
  Wait(0.2);
  EXPECT_EQ(Registry(ACTIVITY_TYPE::SUOYAOTA), ACTIVITY_STATUS::CLOSE);
}

}  // namespace
}  // namespace corvanth
