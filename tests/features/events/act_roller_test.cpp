/*
 * Drives the lucky-roll window through its whole round: server messages are pushed in, buttons are
 * tapped, and the outgoing requests, the wheel and the labels are checked. A tap starts the wheel,
 * the single roll request leaves only after some turns, and the pushed answer decides where the
 * wheel stops. Ten rolls and skipped spins bypass the wheel. The tests share the controller's one
 * view and the log of sent messages, so a check that counts requests relies on when that log was
 * last cleared.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "base/format.h"
#include "features/events/act_roller/act_roller_ctrl.h"
#include "features/events/act_roller/act_roller_view.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/items/item_data.h"
#include "protocol/act_roller.h"
#include "protocol/activity.h"
#include "protocol/activity_type.h"
#include "protocol/knapsack.h"
#include "protocol/role.h"
#include "support/item_fixture.h"
#include "ui/widgets/button.h"
#include "ui/windows/view_manager.h"

namespace corvanth {
namespace {

using testing::ElementsAre;

constexpr std::string_view kView = "ActRollerView";
constexpr int kCells = 8;  // The shipped wheel.
constexpr int kWingCharm = 26346;

// Builds a path inside the window, so "btn_begin" becomes "ActRollerView/btn_begin".
std::string Node(std::string_view name) { return Format("%s/%s", kView, name); }

// Gives each test an open activity and gold to spend. Spin(), Lit() and BeginEnabled() read the
// live view, so OpenWindow() has to come first.
class ActRollerTest : public ItemTest {
 protected:
  void SetUp() override {
    ItemTest::SetUp();
    Push(SCMoneyChange{.gold = 10'000});
    Push(SCActivityStatus{.activity_type = ACTIVITY_TYPE::Act_Roller,
                          .status = static_cast<int>(ACTIVITY_STATUS::OPEN),
                          .next_status_switch_time = 2'000'000'000});
  }

  void OpenWindow() {
    ActRollerCtrl::Instance().Open();
    ASSERT_TRUE(WaitFor([] { return IsShown(Node("btn_begin")); }, 5));
  }

  // Polls use the same message type as rolls, so the count filters on the operation. It also
  // matches the ten-roll flag exactly: Rolls() leaves out ten-roll requests and Rolls(1) counts
  // nothing else. It covers what was sent since the last Sent().Clear().
  int Rolls(int is_tan_roll = 0) {
    const std::vector<CSLuckyRollActivityOperaReq> sent = Sent().All<CSLuckyRollActivityOperaReq>();
    return static_cast<int>(std::ranges::count_if(sent, [&](const auto& request) {
      return request.opera_type == LuckyRollOperaType::ROLL && request.is_tan_roll == is_tan_roll;
    }));
  }

  // Once confirmed with "don't ask again" ticked, the dialog is not asked again.
  void Roll() {
    Tap(Node("btn_begin"));
    // The dialog is optional: if none appears within a second the helper simply goes on, which
    // lets it serve repeated rolls and refused ones as well.
    if (WaitFor([] { return IsShown("Alert/btn_ok"); }, 1)) Tap("Alert/btn_ok");
  }

  static const WheelSpin& Spin() { return ActRollerCtrl::Instance().View().Spin(); }
  static bool BeginEnabled() {
    return dynamic_cast<PushButton&>(*FindNode(Node("btn_begin"))).IsEnabled();
  }
  static std::vector<int> Lit() { return ActRollerCtrl::Instance().View().LitCells(); }
};

TEST_F(ActRollerTest, ASpinSendsOneRollAndStopsOnTheServersCellHoweverLateTheAnswer) {
  // Seconds after the roll went out before the answer comes; -1: none comes.
  const struct {
    double late;
    // Cells count from 0, so with eight cells 0 to 7 can land. 8 is one past the end and -1 is
    // below the start; both must end as a failed spin.
    int reward_index;
    bool lands;
  } kCases[] = {{0, 4, true},  {6, 0, true},   {1, 7, true},
                {2, 8, false}, {2, -1, false}, {-1, 0, false}};
  for (const auto& c : kCases) {
    // The fixture has already been set up for the first case, so only the later ones set it up
    // again.
    if (&c != &kCases[0]) SetUp();
    OpenWindow();
    Sent().Clear();
    Roll();
    EXPECT_FALSE(BeginEnabled()) << "the button waits for the wheel";
    ASSERT_TRUE(WaitFor([this] { return Rolls() == 1; }, 10));
    // The request must not leave with the tap. Six turns of eight cells mean at least 48 steps are
    // behind the wheel when it goes out.
    EXPECT_GE(Spin().Steps(), WheelSpin::kTurnsBeforeDraw * kCells) << "after six turns";
    if (c.late >= 0) {
      Wait(c.late);
      Push(SCLuckyRollActivityRollResult{.reward_index = c.reward_index});
    }
    // In the case without an answer nothing tells the wheel to stop, so it has to give up by
    // itself within this minute.
    ASSERT_TRUE(WaitFor([] { return !Spin().Spinning(); }, 60)) << c.reward_index;
    Step(2);
    EXPECT_EQ(Shows(Lang("ActRollerView", "TurningFail")), !c.lands) << c.reward_index;
    // The extra seconds after the stop show that a late or failed answer does not lead to a second
    // request.
    Wait(5);
    EXPECT_EQ(Rolls(), 1) << "late " << c.late << ", index " << c.reward_index;
    EXPECT_TRUE(BeginEnabled());
    if (c.lands) {
      EXPECT_THAT(Lit(), ElementsAre(c.reward_index));
    } else {
      EXPECT_TRUE(Lit().empty());
    }
  }
}

TEST_F(ActRollerTest, TenRollsAndASkippedSpinSendOneRequestAndTurnNothing) {
  OpenWindow();
  Sent().Clear();
  Tap(Node("layout_hook"));
  EXPECT_TRUE(IsShown(Node("img_ten_hook"))) << "a tick box ticks from its words too";
  Roll();
  // Checked without waiting for the wheel: a ten-roll goes out at once and leaves the button
  // enabled.
  EXPECT_EQ(Rolls(1), 1);
  EXPECT_FALSE(Spin().Spinning());
  EXPECT_TRUE(BeginEnabled());

  Tap(Node("btn_ten_checkbox"));
  EXPECT_FALSE(IsShown(Node("img_ten_hook")));
  Tap(Node("layout_hide_hook"));
  Roll();
  // The ten-roll sent earlier is still in the log, but it carries the other flag, so this counts
  // the skipped spin's request alone.
  EXPECT_EQ(Rolls(), 1);
  EXPECT_FALSE(Spin().Spinning());
  EXPECT_TRUE(ActRollerCtrl::Instance().View().IsHide());
  // Its answer only records the cell.
  Push(SCLuckyRollActivityRollResult{.reward_index = 3});
  Step(2);
  EXPECT_FALSE(Spin().Spinning());
  EXPECT_TRUE(Lit().empty());
}

TEST_F(ActRollerTest, HeldPrizesAreToldWhenTheSpinEndsOrTheWindowCloses) {
  // Declared before the token, so it outlives the callback that captures it by reference.
  int heard = 0;
  const Token listening =
      ItemData::Instance().NotifyDataChangeCallBack([&](const ItemChange&) { ++heard; });
  for (const bool closes : {false, true}) {
    OpenWindow();
    Roll();
    ASSERT_TRUE(WaitFor([this] { return Rolls() >= 1; }, 10));
    // The count carries over from the first pass to the second, so each pass compares with its own
    // starting value.
    const int before = heard;
    Put(5, {.item_id = kWingCharm, .num = 3}, PUT_REASON_TYPE::PUT_REASON_LUCKYROLL);
    EXPECT_EQ(heard, before) << "held while the wheel turns";
    if (closes) {
      Tap(Node("btn_close_window"));
    } else {
      Push(SCLuckyRollActivityRollResult{.reward_index = 4});
      ASSERT_TRUE(WaitFor([] { return !Spin().Spinning(); }, 10));
    }
    Step(2);
    // Exactly one more: the held change is neither lost nor told twice, whichever way the spin
    // ended.
    EXPECT_EQ(heard, before + 1) << (closes ? "closed" : "landed");
    EXPECT_FALSE(Spin().Spinning());
    // Without this the second pass would find the first pass's roll in the log and go on before
    // its own had been sent.
    Sent().Clear();
  }
}

// Closing leaves the poll running; only releasing the window, some time later, ends it.
TEST_F(ActRollerTest, TheWindowAsksEveryFiveSecondsUntilItIsReleased) {
  // The half second keeps the counts clear of a poll's exact moment. It also counts towards the
  // next poll after closing, which is why it is added to the expected number: with a release delay
  // of 12 seconds, (11.9 + 0.5) / 5 gives 2 polls.
  constexpr double kPhase = 0.5;  // Closed this long after a poll.
  OpenWindow();
  Sent().Clear();
  Wait(ActRollerView::kPollSeconds * 3 + kPhase);
  EXPECT_EQ(Sent().Count<CSLuckyRollActivityOperaReq>(), 3);
  Tap(Node("btn_close_window"));
  Sent().Clear();
  const double until_release = ViewManager::Instance().ReleaseDelay() - 0.1;
  Wait(until_release);
  ASSERT_TRUE(ActRollerCtrl::Instance().View().IsLoaded());
  EXPECT_EQ(Sent().Count<CSLuckyRollActivityOperaReq>(),
            static_cast<int>((until_release + kPhase) / ActRollerView::kPollSeconds))
      << "closed, not yet released";
  // Passes the release, which was a tenth of a second away.
  Wait(0.5);
  ASSERT_FALSE(ActRollerCtrl::Instance().View().IsLoaded());
  Sent().Clear();
  Wait(ActRollerView::kPollSeconds * 3);
  EXPECT_EQ(Sent().Count<CSLuckyRollActivityOperaReq>(), 0);
}

TEST_F(ActRollerTest, WinnersShowNewestFirstWithTheirNamesAsTyped) {
  // Sent before the window opens, so the list has to come from stored data. The times 100, 300,
  // 200 are out of order on purpose of the check: rows must read 300, 200, 100. Type 1 names an
  // item with its number, type 2 an amount of gold, and 9 is neither.
  Push(SCLuckyRollActivityInfo{
      .gold_poll = 4321,
      .winner_list = {{.user_name = "Old Win", .reward_type = 2, .gold = 50, .time_stamp = 100},
                      {.user_name = "<font color='#ff0000'>Red</font>",
                       .reward_type = 1,
                       .item_id = kWingCharm,
                       .num = 2,
                       .time_stamp = 300},
                      {.user_name = "Middle", .reward_type = 9, .time_stamp = 200}}});
  OpenWindow();
  ASSERT_TRUE(WaitFor([] { return TextOf(Node("lbl_golds")) == "4321"; }, 2));
  EXPECT_EQ(TextOf(Node("ph_winner_list_1/lbl_winner_name")), "<font color='#ff0000'>Red</font>");
  EXPECT_EQ(TextOf(Node("ph_winner_list_1/lbl_reward_name")), "Wing Charm of Growth x2");
  EXPECT_EQ(TextOf(Node("ph_winner_list_2/lbl_winner_name")), "Middle");
  EXPECT_EQ(TextOf(Node("ph_winner_list_2/lbl_reward_name")), "") << "an unknown kind of prize";
  EXPECT_THAT(TextOf(Node("ph_winner_list_3/lbl_reward_name")), testing::StartsWith("50 "));
  SaveShot("act_roller");
}

TEST_F(ActRollerTest, AnEmptyWheelRefusesBeforeAnythingIsSent) {
  // Leaves the wheel without a single prize but keeps the price of a roll, so only the missing
  // cells can cause the refusal.
  WriteContent("scripts/config/auto_new/randactivityconfig_auto.json",
               R"({"lucky_roll": [], "other": [{"lucky_roll_unit_roll_consume_gold": 20}]})");
  OpenWindow();
  Sent().Clear();
  Roll();
  Step(2);
  EXPECT_TRUE(Shows(Lang("ActRollerView", "TurningFail")));
  Wait(5);
  EXPECT_EQ(Rolls(), 0);
  EXPECT_FALSE(Spin().Spinning());
  EXPECT_TRUE(BeginEnabled());
}

// A bag without a free grid refuses with the common words, before any dialog or request.
TEST_F(ActRollerTest, AFullBagRefusesWithTheCommonWordsAndSendsNothing) {
  constexpr int kGrids = 40;
  std::map<int, ItemDataWrapper> grids;
  for (int index = 0; index < kGrids; ++index) grids[index] = {.item_id = kWingCharm, .num = 1};
  Deal(grids);
  OpenWindow();
  Sent().Clear();
  // Taps the button directly, because Roll() would confirm a dialog and so hide that one had
  // appeared.
  Tap(Node("btn_begin"));
  Step(2);
  EXPECT_TRUE(Shows(Lang("Common", "NotBagRoom")));
  EXPECT_FALSE(IsShown("Alert/btn_ok"));
  EXPECT_EQ(Rolls(), 0);
}

// The time left joins its pieces: days and hours only when there are some, minutes always.
TEST_F(ActRollerTest, TheTimeLeftJoinsDaysHoursAndMinutes) {
  constexpr int64_t kMinute = 60;
  constexpr int64_t kHour = 60 * kMinute;
  constexpr int64_t kDay = 24 * kHour;
  // Spare seconds are dropped, not rounded: 59 minutes 30 seconds stays "59m" and 50 seconds is
  // "0m". A day and 20 seconds gives "1d0m", with the empty hours left out.
  const struct {
    int64_t left;
    const char* text;
  } kCases[] = {{5 * kDay + 15 * kHour + 59 * kMinute + 30, "5d15h59m"},
                {kDay + 20, "1d0m"},
                {2 * kHour + 5 * kMinute, "2h5m"},
                {50, "0m"}};
  for (const auto& c : kCases) {
    if (&c != &kCases[0]) SetUp();
    // A status told again keeps the record it had, so the activity stands by before it opens.
    Push(SCActivityStatus{.activity_type = ACTIVITY_TYPE::Act_Roller,
                          .status = static_cast<int>(ACTIVITY_STATUS::STANDY)});
    Push(SCActivityStatus{.activity_type = ACTIVITY_TYPE::Act_Roller,
                          .status = static_cast<int>(ACTIVITY_STATUS::OPEN),
                          .next_status_switch_time = TimeCtrl::GetServerSeconds() + c.left});
    OpenWindow();
    EXPECT_EQ(TextOf(Node("lbl_iwg_time")), c.text) << c.left;
  }
}

// The prizes' centres ring the start button at 150, the first straight above it, clockwise, the
// ring a little left of the button's middle.
TEST_F(ActRollerTest, ThePrizesStandOnARingRoundTheStartButton) {
  OpenWindow();
  const Vec2 middle = FindNode(Node("btn_begin"))->BoundsOnScreen().Center() + Vec2{-5, 0};
  for (int position = 0; position < kCells; ++position) {
    const Vec2 centre =
        FindNode(Node(Format("cell_%d", position + 1)))->BoundsOnScreen().Center() - middle;
    // Angles run clockwise from straight up, hence sine for x and cosine for y. Position 0 lies at
    // (0, 150); position 2, at 90 degrees, lies at (150, 0), to the right.
    const double degrees = position * 360.0 / kCells;
    const double radians = degrees * std::numbers::pi / 180;
    EXPECT_NEAR(centre.x, ActRollerView::kRingRadius * std::sin(radians), 0.5) << degrees;
    EXPECT_NEAR(centre.y, ActRollerView::kRingRadius * std::cos(radians), 0.5) << degrees;
  }
}

TEST_F(ActRollerTest, TheTitleIsTheRollsPicture) {
  OpenWindow();
  // Other pictures may stand in the title too; this one only has to be among them.
  EXPECT_THAT(TitlePictures(kView), testing::Contains("res/xui/actroller/act_roller_title.png"));
}

}  // namespace
}  // namespace corvanth
