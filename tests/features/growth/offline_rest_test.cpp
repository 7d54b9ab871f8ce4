/*
 * Offline rest is followed from the server's message to what the player sees: the summary, the low
 * time warning, the hang-up badge and the phone notifications. The second half covers the dialog
 * that uses items in bulk, where the starting count comes from the room left under the cap and the
 * confirmed count is split over the bag's stacks. Going past the cap opens a further question
 * before anything is sent. Platform calls and sent messages are recorded, so the tests can count
 * them and check their order.
 */
#include <algorithm>

#include "base/status.h"
#include "engine/nodes/sprite.h"
#include "features/growth/offline_rest/batch_use.h"
#include "features/growth/offline_rest/offline_insufficient.h"
#include "features/growth/offline_rest/offline_rest_ctrl.h"
#include "features/growth/offline_rest/user_offline_view.h"
#include "features/inventory/bag/bag_seams.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/util/common_data_manager.h"
#include "platform/sdk_bridge.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "protocol/knapsack.h"
#include "support/item_fixture.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {
namespace {

using Reason = OFFLINE_REST_INFO_NOTIFY_REASON;
// Worth 7200 seconds each. The cap is 72000 seconds, so ten of them fill an empty store.
constexpr int kTwoHours = OfflineRestData::kTwoHourItem;
// Worth 18000 seconds each; four fill an empty store.
constexpr int kFiveHours = OfflineRestData::kFiveHourItem;
// Gives no offline time, so it stands for items that the cap does not concern.
constexpr int kPotion = 23048;

// The default reason is a purchase, which also refreshes the notifications and redraws an open
// settings window. Tests that want a quiet change of values pass the experience reason instead.
SCOfflineRestInfo Rest(int remain, Reason reason = Reason::OFFLINE_REST_INFO_NOTIFY_REASON_BUY_TIME,
                       int64_t gained = 0) {
  return {.notify_reson = static_cast<int>(reason),
          .get_exp_per_minute = 500,
          .get_exp_per_minute_pank_value = 500,
          .remain_offline_rest_time = remain,
          .old_level = 80,
          .new_level = 80,
          .add_exp = gained};
}

class OfflineRestTest : public ItemTest {
 protected:
  // The cast holds only while the tests run on the desktop bridge. The listener notes the names of
  // the calls, in order, and drops their arguments.
  void SetUp() override {
    ItemTest::SetUp();
    sdk_calls_ = static_cast<DesktopSdk&>(SdkBridge::Instance())
                     .on_call.Connect([this](const std::string& name, const std::string&) {
                       calls_.push_back(name);
                     });
  }

  static OfflineRestData& Data() { return OfflineRestCtrl::Instance().Data(); }

  // Forgets what was sent up to the moment the dialog is open, so later counts start from zero.
  // The assertion ends this helper alone; a test goes on after it fails.
  void OpenUse(int item_id) {
    OfflineRestCtrl::Instance().OpenUserOfflineView(item_id);
    ASSERT_TRUE(WaitFor([] { return IsShown("UserOffLineView/btn_confirm"); }, 5));
    Sent().Clear();
  }

  int CallsOf(std::string_view name) const {
    return static_cast<int>(std::ranges::count(calls_, name));
  }

  std::vector<std::string> calls_;
  // Declared after the vector, so it is destroyed first and the listener's token does not outlast
  // what the listener fills.
  Token sdk_calls_;
};

TEST_F(OfflineRestTest, TimesReadInHoursMinutesAndSecondsWithoutEmptyLeadingUnits) {
  // Once a larger unit appears, the smaller ones follow even when they are zero, as in 1h0m0s.
  const std::pair<int64_t, std::string> cases[] = {{0, "0s"},        {59, "59s"},
                                                   {125, "2m5s"},    {3599, "59m59s"},
                                                   {3600, "1h0m0s"}, {72000, "20h0m0s"}};
  for (const auto& [seconds, text] : cases) {
    EXPECT_EQ(OfflineRestData::GetTimeStr(seconds), text) << seconds;
  }
}

TEST_F(OfflineRestTest, TheItemsThatFitAndThePassingOfTheCapKeepTheirStrictEdges) {
  struct Case {
    int remain;
    int item_id;
    int64_t count;
    int64_t need;
    bool passes;
  };
  // Landing exactly on the cap is allowed: 54000 + 18000 is 72000, one item fits and nothing is
  // passed. A second more leaves room for none. With 70000 in store the 2000 left are too few for
  // either item. The potion answers 1 and does not pass the cap, even with the store full.
  const Case cases[] = {{0, kTwoHours, 10, 10, false},    {0, kFiveHours, 4, 4, false},
                        {70000, kTwoHours, 1, 0, true},   {70000, kFiveHours, 1, 0, true},
                        {54000, kFiveHours, 1, 1, false}, {54001, kFiveHours, 1, 0, true},
                        {72000, kPotion, 500, 1, false},  {0, kTwoHours, 11, 10, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.remain << " " << c.item_id << " x" << c.count);
    Push(Rest(c.remain));
    EXPECT_EQ(Data().NeedUserNum(c.item_id), c.need);
    EXPECT_EQ(Data().IsOverstep(c.item_id, c.count), c.passes);
  }
}

TEST_F(OfflineRestTest, ALoginShowsTheSummaryForAGainAndWarnsOnlyBelowTheLowTime) {
  // The two windows open independently. The summary needs experience gained; the warning needs
  // less than 18000 seconds and a role that has reached the table's level, which is why 59 stays
  // silent with 1000 seconds left.
  struct Case {
    int64_t gained;
    int remain;
    int level;
    bool summary;
    bool warning;
  };
  // The table's limit is level 60.
  const Case cases[] = {{2000, 17999, 80, true, true},
                        {0, 17999, 80, false, true},
                        {2000, 18000, 80, true, false},
                        {0, 1000, 59, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.gained << " " << c.remain << " " << c.level);
    // Set before the message, because the decision is made when it arrives.
    RoleData::Instance().role_vo.level = c.level;
    Push(Rest(c.remain, Reason::OFFLINE_REST_INFO_NOTIFY_REASON_LOGIN, c.gained));
    Wait(0.5);
    EXPECT_EQ(IsShown("OfflineRestView"), c.summary);
    EXPECT_EQ(IsShown("OffLineInsufficient"), c.warning);
    // Closes the summary so that the next case starts without it. The route opens the window first
    // in cases that did not show it, so the tap finds its button.
    Play("route OfflineRestView\ntap OfflineRestView/btn_return");
    Wait(OffLineInsufficient::kShownSeconds);
    EXPECT_FALSE(IsShown("OffLineInsufficient")) << "it goes by itself";
  }
}

// Looking for more rest leaves the warning to its own time.
TEST_F(OfflineRestTest, TheWarningStaysBesideWhatItsButtonOpensUntilItsTimeIsUp) {
  RoleData::Instance().role_vo.level = 80;
  // One second under the limit, and no gain, so that the warning appears without the summary.
  Push(Rest(17999, Reason::OFFLINE_REST_INFO_NOTIFY_REASON_LOGIN, 0));
  Wait(0.5);
  ASSERT_TRUE(IsShown("OffLineInsufficient"));
  Tap("OffLineInsufficient/btn_look");
  Wait(0.5);
  EXPECT_TRUE(IsShown("OffLineInsufficient"));
  Wait(OffLineInsufficient::kShownSeconds);
  EXPECT_FALSE(IsShown("OffLineInsufficient"));
}

TEST_F(OfflineRestTest, TheSummaryNamesOneLevelOrTwoAndTheBestEquipment) {
  SCOfflineRestInfo info = Rest(30000, Reason::OFFLINE_REST_INFO_NOTIFY_REASON_LOGIN, 123456);
  // One hour is 3600, two minutes are 120, and 5 remain: 1h2m5s. The 30000 seconds left read
  // 8h20m0s.
  info.pass_offline_rest_time = 3725;
  // The two lines of the summary take the fifth and the sixth number of these lists. The second
  // list ends after five, so its missing sixth must read as 0.
  info.add_equip_info = {0, 0, 0, 0, 7, 2};
  info.eat_equip_info = {0, 0, 0, 0, 5};  // Nothing said of the fifth.
  Push(info);
  Wait(0.5);
  EXPECT_THAT(TextOf("OfflineRestView/lbl_time"), testing::HasSubstr("1h2m5s"));
  EXPECT_THAT(TextOf("OfflineRestView/lbl_time"), testing::HasSubstr("8h20m0s"));
  EXPECT_EQ(TextOf("OfflineRestView/lbl_level"), RoleData::GetLevelString(80));
  EXPECT_THAT(TextOf("OfflineRestView/rich_equip_1"), testing::MatchesRegex(".*7.*5.*"));
  EXPECT_THAT(TextOf("OfflineRestView/rich_equip_2"), testing::MatchesRegex(".*2.*0.*"));
  info.new_level = 81;
  Push(info);
  // The arrow appears only once the levels differ; the same level twice is written once.
  EXPECT_EQ(TextOf("OfflineRestView/lbl_level"),
            RoleData::GetLevelString(80) + "->" + RoleData::GetLevelString(81));
}

// A stale weekly notice would promise experience that no longer comes.
// Stands in for the settings window, which counts the redraws of its hang-up tab.
class HangUpSettingsProbe : public XuiBaseView {
 public:
  static constexpr int kHangUpTab = TabIndex::TabOf(TabIndex::setting_guaji);

  // Takes the view name of the settings, so that a redraw addressed to that window reaches the
  // probe. It loads at once and not in the background.
  HangUpSettingsProbe()
      : XuiBaseView({.name = "HangUpSettingsProbe",
                     .view_name = std::string(GuideModuleName::Setting),
                     .config_tab = {{"common_panel_cfg", "layout_alert", {kEveryTab, kHangUpTab}}},
                     .is_async_load = false}) {}

  int hang_up_flushes = 0;

 private:
  void OnFlush(const FlushRequests&, int index) override {
    if (index == kHangUpTab) ++hang_up_flushes;
  }
};

TEST_F(OfflineRestTest, OnlyBoughtTimeRedrawsTheOpenSettingsHangUpTab) {
  HangUpSettingsProbe settings;
  settings.Open(HangUpSettingsProbe::kHangUpTab);
  Wait(0.2);
  // Opening the window may redraw the tab by itself, so counting starts after it.
  settings.hang_up_flushes = 0;
  Push(Rest(5000, Reason::OFFLINE_REST_INFO_NOTIFY_REASON_GET_EXP_CHANGE));
  Wait(0.2);
  EXPECT_EQ(settings.hang_up_flushes, 0);
  Push(Rest(12200));
  Wait(0.2);
  EXPECT_EQ(settings.hang_up_flushes, 1);
  settings.Close();
  Push(Rest(19400));  // Closed, it is left alone.
  Wait(0.2);
  EXPECT_EQ(settings.hang_up_flushes, 1);
}

TEST_F(OfflineRestTest, NotificationsAreCancelledBeforeEachRefreshAndOneTimerRepeatsThem) {
  Push(Rest(400));  // A purchase, and the first message: two refreshes, but nothing to announce.
  // Two refreshes with two cancelled notifications each. With 400 seconds left nothing is
  // scheduled.
  EXPECT_EQ(CallsOf("call_agent_cancel_local_notification"), 4);
  EXPECT_EQ(CallsOf("call_agent_create_local_notification"), 0);
  Push(Rest(5000, Reason::OFFLINE_REST_INFO_NOTIFY_REASON_GET_EXP_CHANGE));
  EXPECT_EQ(CallsOf("call_agent_cancel_local_notification"), 4) << "no second timer";
  // One period later a single round has run: two more cancels make 6 and two notifications are
  // created. A second timer started by the message above would have doubled both numbers.
  Wait(OfflineRestCtrl::kNotifyPeriod + 1);
  EXPECT_EQ(CallsOf("call_agent_cancel_local_notification"), 6);
  EXPECT_EQ(CallsOf("call_agent_create_local_notification"), 2);
  const auto first_made = std::ranges::find(calls_, "call_agent_create_local_notification");
  // Counts the cancels that come before the first creation. All six must lie there, or a
  // notification just created could be cancelled again by its own refresh.
  EXPECT_EQ(std::count(calls_.begin(), first_made, "call_agent_cancel_local_notification"), 6)
      << "the refresh cancels both before it schedules";
}

// Both edges are strict. Hang-up starts at 100, so 160 is too early and 161 is not; the message of
// 130 has run out at 190. Times are passed in, so no waiting is needed.
TEST_F(OfflineRestTest, TheEfficiencyShowsAMinuteAfterHangUpAndForAMinuteAfterAMessage) {
  Data().SetStartGuajiTime(100);
  Data().SetOfflineRestData(Rest(5000), 130);
  EXPECT_FALSE(Data().CanShowGuaJiEfficiency(160)) << "exactly a minute after hang-up";
  EXPECT_TRUE(Data().CanShowGuaJiEfficiency(161));
  EXPECT_FALSE(Data().CanShowGuaJiEfficiency(190)) << "a minute after the message";
  Data().SetOfflineRestData(Rest(5000), 180);
  EXPECT_TRUE(Data().CanShowGuaJiEfficiency(200));
  // A rate of zero hides the display although both times would allow it.
  SCOfflineRestInfo idle = Rest(5000);
  idle.get_exp_per_minute = 0;
  Data().SetOfflineRestData(idle, 180);
  EXPECT_FALSE(Data().CanShowGuaJiEfficiency(200));
}

// The hang-up badge names the rate only while the rule allows it, and never a rate of 0.
TEST_F(OfflineRestTest, TheHangUpBadgeShowsTheRateOnlyWhileItMayBeShown) {
  UiInstanceMgr& badges = UiInstanceMgr::Instance();
  // Tells the rate again with the experience reason, which renews the time of the message and
  // leaves the hunt's start alone.
  const auto rate_told = [this] {
    Push(Rest(5000, Reason::OFFLINE_REST_INFO_NOTIFY_REASON_GET_EXP_CHANGE));
  };
  Data().SetStartGuajiTime(Status::NowTime());
  rate_told();
  badges.SetGuaJiEfficiencyVisible(true);
  EXPECT_FALSE(IsShown("efficiency")) << "within the hunt's first minute";
  Wait(40);
  rate_told();
  // The hunt is now 65 seconds old and the last message 25, so both conditions hold.
  Wait(25);
  badges.SetGuaJiEfficiencyVisible(true);
  EXPECT_EQ(TextOf("efficiency"), Lang("Notice", "Efficiency", CommonDataManager::ConverExp(500)));
  // Now the message is 65 seconds old. The badge is asked for again because the rule is weighed at
  // that call.
  Wait(40);
  badges.SetGuaJiEfficiencyVisible(true);
  EXPECT_FALSE(IsShown("efficiency")) << "a rate not told again within a minute";
}

TEST_F(OfflineRestTest, TheDialogStartsAtTheCountThatFitsAndUsesItWithoutAsking) {
  Push(Rest(0));
  // Ten would fit an empty store but three are held, so the smaller number wins. The grid is 3 as
  // well, and the request must name it.
  Deal({{3, {.item_id = kTwoHours, .num = 3, .is_bind = 1}}});
  OpenUse(kTwoHours);
  EXPECT_EQ(TextOf("UserOffLineView/lbl_num"), "3");
  Tap("UserOffLineView/btn_add");
  EXPECT_EQ(TextOf("UserOffLineView/lbl_num"), "3") << "plus stops at what is held";
  Tap("UserOffLineView/btn_confirm");
  const std::optional<CSUseItem> use = Sent().Last<CSUseItem>();
  ASSERT_TRUE(use);
  EXPECT_EQ(use->index, 3);
  EXPECT_EQ(use->num, 3);
  // Three items add six hours, far below the cap, so no question comes between.
  EXPECT_FALSE(IsShown("OffLineOverstepView"));
}

// The slider is drawn from the settings' pictures at seven tenths, and the count's box keeps above
// its ball however far the ball goes.
TEST_F(OfflineRestTest, TheSliderWearsTheSettingsPicturesAndTheCountRidesOverItsBall) {
  Push(Rest(0));
  Deal({{3, {.item_id = kTwoHours, .num = 3, .is_bind = 1}}});
  OpenUse(kTwoHours);
  const Node* place = FindNode("UserOffLineView/ph_sliding");
  ASSERT_TRUE(place && !place->Children().empty());
  // The slider is the last child added to its placeholder.
  const Node& slider = *place->Children().back();
  EXPECT_FLOAT_EQ(slider.Scale().x, 0.7F);
  std::vector<std::string> pictures;
  for (const auto& part : slider.Children()) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(part.get())) {
      pictures.push_back(sprite->PicturePath());
    }
  }
  // The order is the order of drawing: background, filled part, ball. The ball has to stay last,
  // since its position is read below as the last child.
  EXPECT_EQ(pictures, (std::vector<std::string>{"res/xui/setting/setting_porg_bg.png",
                                                "res/xui/setting/setting_porg.png",
                                                "res/xui/setting/offline_btn.png"}));
  const auto ball_x = [&] { return slider.Children().back()->BoundsOnScreen().Center().x; };
  const auto box_x = [] { return FindNode("UserOffLineView/layout_num")->BoundsOnScreen().x; };
  const float ball_at_top = ball_x();
  const float box_at_top = box_x();
  // Compares distances moved, not positions, because box and ball need not share a left edge. Two
  // taps lead from 3 to 1.
  for (int taps = 1; taps <= 2; ++taps) {
    Tap("UserOffLineView/btn_sub");
    EXPECT_NEAR(box_at_top - box_x(), ball_at_top - ball_x(), 0.5) << taps << " taps down";
  }
  EXPECT_EQ(TextOf("UserOffLineView/lbl_num"), "1");
  SaveShot("batch_use_dialog");
}

// A breath pill starts at what the classics can still take in, which the classic books answer.
TEST_F(OfflineRestTest, ABreathPillStartsAtTheRoomThatTheClassicsLeave) {
  constexpr int kLesserBreathPill = 23058;  // Ten inner energy each.
  // Replaces the answer of the classic books with a room of 45. At ten a pill, four fit and the
  // fifth would spill over.
  const Token books = BagSeams::Instance().inner_energy_room.Override([] { return int64_t{45}; });
  Deal({{2, {.item_id = kLesserBreathPill, .num = 10, .is_bind = 1}}});
  OpenUse(kLesserBreathPill);
  EXPECT_EQ(TextOf("UserOffLineView/lbl_num"), "4") << "four fit whole";
}

TEST_F(OfflineRestTest, PassingTheCapAsksFirstAndNothingBelowOneIsSent) {
  // 60000 and one item of 18000 would make 78000, so none fits and the dialog starts at 0.
  Push(Rest(60000));
  Deal({{0, {.item_id = kFiveHours, .num = 1}}, {5, {.item_id = kFiveHours, .num = 2}}});
  OpenUse(kFiveHours);
  EXPECT_EQ(TextOf("UserOffLineView/lbl_num"), "0");
  Tap("UserOffLineView/btn_sub");
  EXPECT_EQ(TextOf("UserOffLineView/lbl_num"), "0");
  Tap("UserOffLineView/btn_confirm");
  EXPECT_EQ(Sent().Count<CSUseItem>(), 0);

  // Opened once more, and this time the count is raised by hand past what fits, up to the 2 used
  // below.
  OpenUse(kFiveHours);
  Tap("UserOffLineView/btn_add");
  Tap("UserOffLineView/btn_add");
  Tap("UserOffLineView/btn_confirm");
  ASSERT_TRUE(WaitFor([] { return IsShown("OffLineOverstepView/btn_confirm"); }, 5));
  // The count dialog gives way to the question, and nothing may be sent until that is agreed to.
  EXPECT_FALSE(IsShown("UserOffLineView"));
  EXPECT_EQ(Sent().Count<CSUseItem>(), 0);
  // Agreed, the two go from the stacks that hold them, not both from the first.
  Tap("OffLineOverstepView/btn_confirm");
  const std::vector<CSUseItem> uses = Sent().All<CSUseItem>();
  ASSERT_EQ(uses.size(), 2u);
  EXPECT_EQ(uses[0].index, 0);
  EXPECT_EQ(uses[0].num, 1);
  // The first stack holds one, so the second gives the other one and keeps its rest.
  EXPECT_EQ(uses[1].index, 5);
  EXPECT_EQ(uses[1].num, 1);
}

TEST_F(OfflineRestTest, TheCountKeepsWithinItsRangeAndTheSliderNeverDividesByZero) {
  // A range from 1 to 1 has no length. The slider then reads as full, and moving it leaves the
  // count at 1.
  BatchUseCount one(1, std::nullopt, std::nullopt);
  EXPECT_EQ(one.SliderPercent(), 100);
  one.SetPercent(0);
  EXPECT_EQ(one.Count(), 1);

  BatchUseCount daily(10, 5 - 4, std::nullopt);  // Five uses a day, four made.
  EXPECT_EQ(daily.Max(), 1);

  BatchUseCount ten(10, std::nullopt, 4);
  // The slider measures from 1, not from 0: a count of 4 out of 10 is three steps of nine.
  EXPECT_DOUBLE_EQ(ten.SliderPercent(), 100.0 * 3 / 9);
  ten.SetPercent(50);
  EXPECT_EQ(ten.Count(), 6);  // 5.5, shown as the nearest whole number.
  ten.LimitTo(9);
  EXPECT_EQ(ten.Count(), 6) << "a room beyond the count leaves it";
  ten.LimitTo(4);
  EXPECT_EQ(ten.Count(), 4) << "a smaller room takes what fits";
  ten.LimitTo(4);
  EXPECT_EQ(ten.Count(), 4) << "a room equal to the count keeps it";
  ten.LimitTo(1);
  EXPECT_EQ(ten.Count(), 1) << "room for one still offers one";
  // A negative room is taken as none, and the count drops to 0, below the usual least of 1.
  ten.LimitTo(-3);
  EXPECT_EQ(ten.Count(), 0);

  EXPECT_EQ(ClassicBookRoom(900, 0), std::nullopt) << "an item that gives nothing";
  // 900 divided by 200 is 4.5, and only whole books count. A negative room answers 0, which
  // differs from the empty answer of an item that gives nothing.
  EXPECT_EQ(ClassicBookRoom(900, 200), 4);
  EXPECT_EQ(ClassicBookRoom(-50, 200), 0);
}

TEST_F(OfflineRestTest, AConfirmSendsAtMostTheCapSplitOverTheStacks) {
  Deal({{1, {.item_id = 22001, .num = 400}}, {2, {.item_id = 22001, .num = 999}}});
  const ItemData& items = ItemData::Instance();
  // More is asked than one confirm may send. The cap is 999: the first stack gives its 400 and the
  // second the remaining 599, although it holds more.
  const std::vector<ItemPortion> big = UsePortions(items, 22001, 1200);
  ASSERT_EQ(big.size(), 2u);
  EXPECT_EQ(big[0].index, 1);
  EXPECT_EQ(big[0].num, 400);
  EXPECT_EQ(big[1].num, 599);
  const std::vector<ItemPortion> small = UsePortions(items, 22001, 300);
  // The first stack is enough, so the second is not touched.
  ASSERT_EQ(small.size(), 1u);
  EXPECT_EQ(small[0].num, 300);
  EXPECT_TRUE(UsePortions(items, 22001, 0).empty());
  // An item that the bag does not hold yields no portions, just like a count of 0.
  EXPECT_TRUE(UsePortions(items, kTwoHours, 1).empty());
}

}  // namespace
}  // namespace corvanth
