/*
 * Checks the prize draws of the event hall in two ways: the rules of the wheel and the lottery on
 * their own, and the pages against a practice server that keeps the balances, records and items. A
 * page test enters as the veteran, opens its page, and compares what was sent, shown and paid.
 * That a prize is paid once is tested by asking again and finding the balance unchanged. Answers
 * take time, so an expected change is awaited up to a limit, and a check that nothing more comes
 * follows a fixed wait.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "base/format.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/sprite.h"
#include "features/events/server_activity/draws/act_lucky_roll_views.h"
#include "features/events/server_activity/draws/act_online_lottery_view.h"
#include "features/events/server_activity/draws/gold_roll_wheel.h"
#include "features/events/server_activity/hall/act_open_server_view.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "features/guidance/tasks/task_guide.h"
#include "framework/language.h"
#include "player/activity/operator_events.h"
#include "player/activity/server_act_client_id.h"
#include "player/items/item_data.h"
#include "player/remind/remind.h"
#include "player/role/role_data.h"
#include "protocol/activity_type.h"
#include "protocol/hall_draws.h"
#include "protocol/server_activity.h"
#include "support/client_fixture.h"
#include "support/hall_page_fixture.h"
#include "ui/controls/progress_bar.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

// ---- The gold wheel's rules ----

// Spins until the wheel stops or `steps` have passed, answering the roll with `number` (none:
// the server stays silent).
struct Spin {
  GoldRollWheel::After end = GoldRollWheel::After::kNext;
  int rolls_sent = 0;
  int steps = 0;
};

Spin RunWheel(std::optional<int> number, int steps = 5000) {
  Spin spin;
  GoldRollWheel wheel([&] { ++spin.rolls_sent; });
  wheel.Start();
  // The count goes up before the step is taken, so after a break it equals the calls to AfterStep.
  // If the limit runs out first, the end stays at kNext.
  while (spin.steps++ < steps) {
    spin.end = wheel.AfterStep();
    if (spin.end != GoldRollWheel::After::kNext) break;
    // The answer is offered once the roll has gone out and while no target is known, as a server's
    // reply would come. A number the wheel refuses leaves it without a target and is offered again
    // after the next step.
    if (number && wheel.RollSent() && !wheel.HasTarget()) wheel.SetIndex(*number);
  }
  if (spin.end == GoldRollWheel::After::kLanded) {
    EXPECT_EQ(wheel.Percent(), GoldRollWheel::StopAngle(*number));
  }
  return spin;
}

TEST(GoldRollWheelTest, TheFirstStepAimsAt54AndEveryStopAngleComesUpInTwentySteps) {
  GoldRollWheel wheel({});
  wheel.Start();
  EXPECT_EQ(wheel.Percent(), 54);
  std::set<int> seen;
  for (int k = 0; k < 20; ++k) {
    seen.insert(wheel.Percent());
    wheel.Advance();
  }
  // Ten slots share the circle at 36 degrees each, and slot n stops at its middle: 18 for 0, 54
  // for 1, 342 for 9. An angle that never came up could not be landed on.
  for (int n = 0; n < GoldRollWheel::kSlots; ++n) EXPECT_TRUE(seen.contains(36 * n + 18)) << n;
}

TEST(GoldRollWheelTest, ASpinSendsOneRollAndStopsOnTheRolledNumber) {
  for (int number = 0; number < GoldRollWheel::kSlots; ++number) {
    const Spin spin = RunWheel(number);
    EXPECT_EQ(spin.end, GoldRollWheel::After::kLanded) << number;
    EXPECT_EQ(spin.rolls_sent, 1) << number;
  }
}

TEST(GoldRollWheelTest, WithoutAnAnswerTheSpinFailsAfterOneRoll) {
  const Spin silent = RunWheel(std::nullopt);
  EXPECT_EQ(silent.end, GoldRollWheel::After::kFailed);
  EXPECT_EQ(silent.rolls_sent, 1);
  // The default limit of 5000 steps must lie above kStepsBeforeFailing, or the loop would end
  // first and report kNext.
  EXPECT_EQ(silent.steps, GoldRollWheel::kStepsBeforeFailing);
  // A number off the ring is no answer.
  for (const int wrong : {-1, 10, 99}) {
    const Spin spin = RunWheel(wrong);
    EXPECT_EQ(spin.end, GoldRollWheel::After::kFailed) << wrong;
    EXPECT_EQ(spin.rolls_sent, 1) << wrong;
  }
}

TEST(GoldRollWheelTest, TheStepsSpeedUpToTheShortestAndSlowDownOnceTheTargetIsKnown) {
  GoldRollWheel wheel({});
  wheel.Start();
  double last = wheel.TurnTime();
  for (int k = 1; k < GoldRollWheel::kStepsBeforeRoll; ++k) {
    wheel.AfterStep();
    // Equal times are allowed because the step stays at the shortest once it gets there.
    EXPECT_LE(wheel.TurnTime(), last);
    last = wheel.TurnTime();
  }
  EXPECT_DOUBLE_EQ(wheel.TurnTime(), GoldRollWheel::kShortestStep);
  wheel.SetIndex(3);
  // One step after the target is known the turn already takes twice the shortest time, so the
  // slowing starts at once and not just before the landing.
  wheel.AfterStep();
  EXPECT_DOUBLE_EQ(wheel.TurnTime(), 2 * GoldRollWheel::kShortestStep);
}

// ---- The pages against the practice server ----

class DrawPagesTest : public HallPageTest {
 protected:
  // An empty record stands for one that has not arrived, so a caller must know that digits are
  // there before it reads the last of them.
  static RollMoneyData Record(int kind) {
    return Data().GetRollMoneyDataList(kind).value_or(RollMoneyData{});
  }
  static int64_t Money(int64_t RoleInfo::*field) {
    return RoleData::Instance().GetRoleInfo().*field;
  }
  // The last entry is a multiplier and not a digit: entries 1, 2, 3, 4 mean 123 * 4 = 492. The
  // list must hold at least one entry.
  static int64_t Amount(const RollMoneyData& record) {
    int64_t number = 0;
    for (size_t k = 0; k + 1 < record.number_data_list.size(); ++k) {
      number = number * 10 + record.number_data_list[k].number;
    }
    return number * record.number_data_list.back().number;
  }
  // The gold page must be the one open, since the result of the cast is dereferenced directly.
  static const ActLuckyRollGoldView& GoldPage() {
    return *dynamic_cast<const ActLuckyRollGoldView*>(
        ServerActivityCtrl::Instance().server_activity_view().GetCurView());
  }
  // Fetching the number uses the same message type, so the operation is compared too. The count
  // runs from the last Clear.
  int RollsSent() {
    int rolls = 0;
    for (const CSRollMoneyOperaReq& sent : Sent().All<CSRollMoneyOperaReq>()) {
      rolls += sent.opera_type == RollMoneyEnum::ROLL_MONEY_OPERA_TYPE_ROLL_GOLD ? 1 : 0;
    }
    return rolls;
  }
};

TEST_F(DrawPagesTest, TheCoinNumberIsFetchedOnceAllItsDigitsShow) {
  using namespace RollMoneyEnum;
  // On day 3 some digits are still hidden, so the fetch is refused with a notice. Moving the
  // server to day 7 opens the last one.
  Play("enter veteran\n/gm setopenday:3\nwait 2");
  OpenAt(ServerActClientId::LUCKY_ROLL_COIN);
  SaveShot("draw_pages_coin_hidden");
  Sent().Clear();
  Tap(std::string(kHall) + "/btn_get_reward");
  EXPECT_TRUE(Shows(Lang("OpenServer", "PleaseRollAll")));
  EXPECT_EQ(Sent().Count<CSRollMoneyOperaReq>(), 0) << "a hidden digit sends nothing";

  Play("/gm setopenday:7\nwait 1");
  ASSERT_TRUE(WaitFor(
      [] { return Record(ROLL_MONEY_OPERA_TYPE_ROLL_COIN).number_data_list.back().is_open; }, 5));
  Wait(1);
  SaveShot("draw_pages_coin");
  // Every digit shown, the fetch button's light turns a frame each 0.15 s, just below its middle.
  auto* fetch = FindNode(std::string(kHall) + "/btn_get_reward");
  AnimateSprite* light = nullptr;
  for (const auto& child : fetch->Children()) {
    if (!light) light = dynamic_cast<AnimateSprite*>(child.get());
  }
  ASSERT_NE(light, nullptr);
  ASSERT_TRUE(light->IsVisible() && light->IsPlaying());
  const Vec2 below_middle = fetch->ContentSize().Center() + Vec2{0, -2};
  EXPECT_EQ(light->Position(), below_middle);
  // At 0.15 s a frame, 1.5 seconds make 10 updates, with one either way for where the wait begins
  // and ends between frames.
  int frames = 0;
  const Token counting = light->Events().Connect([&frames](AnimateEventType event, int) {
    if (event == AnimateEventType::Update) ++frames;
  });
  Wait(1.5);
  EXPECT_NEAR(frames, 10, 1);
  const int64_t coins = Money(&RoleInfo::coin);
  const int64_t amount = Amount(Record(ROLL_MONEY_OPERA_TYPE_ROLL_COIN));
  Tap(std::string(kHall) + "/btn_get_reward");
  ASSERT_TRUE(WaitFor([] { return !ButtonAt("btn_get_reward").IsEnabled(); }, 5));
  EXPECT_EQ(TextOf(std::string(kHall) + "/btn_get_reward"), Lang("Common", "YiLingQu"));
  ASSERT_TRUE(WaitFor([&] { return Money(&RoleInfo::coin) == coins + amount; }, 5));
  // Asked again, the server pays nothing more.
  ServerActivityCtrl::Instance().SendRollMoneyOperaReq(ROLL_MONEY_OPERA_TYPE_FETCH_COIN_REWARD);
  // The button is disabled by now, so the second request went through the controller. The wait
  // leaves time for a payment that must not come.
  Wait(1);
  EXPECT_EQ(Money(&RoleInfo::coin), coins + amount);
}

TEST_F(DrawPagesTest, EachSpinRollsOneGoldDigitAndStopsOnItThenTheNumberIsFetchedOnce) {
  using namespace RollMoneyEnum;
  Play("enter veteran\nwait 2");
  OpenAt(ServerActClientId::LUCKY_ROLL_GOLD);
  SaveShot("draw_pages_gold");
  // The page's painting, the wheel's own behind it, and the roller's pointer.
  for (const auto& [node, picture] : std::vector<std::pair<std::string, std::string>>{
           {"img_page_painting", "res/xui/painting/lucky_glod.png"},
           {"layout_gold_wheel", "res/xui/painting/lucky_gold_bg.png"},
           {"img_roll_pointer", "res/xui/actroller/act_roller_pointer.png"}}) {
    const auto* sprite = dynamic_cast<const Sprite*>(FindNode(std::string(kHall) + "/" + node));
    ASSERT_NE(sprite, nullptr) << node;
    EXPECT_EQ(sprite->PicturePath(), picture) << node;
  }
  for (const auto& [node, picture] : std::vector<std::pair<std::string, std::string>>{
           {"btn_roll", "res/xui/actroller/btn_roll.png"},
           {"btn_check", "res/xui/common/btn_104.png"}}) {
    EXPECT_THAT(PicturesUnder(FindNode(std::string(kHall) + "/" + node)),
                testing::Contains(picture))
        << node;
  }
  const std::string roll = std::string(kHall) + "/btn_roll";
  // The number has kDigits digits and a multiplier after them, which makes kDigits + 1 spins. The
  // sent list is cleared for each spin, so the count of 1 below is per spin.
  for (int digit = 0; digit < ActLuckyRollGoldView::kDigits + 1; ++digit) {
    Sent().Clear();
    Tap(roll);
    EXPECT_FALSE(ButtonAt("btn_roll").IsEnabled()) << "the wheel turns";
    if (digit == 0) {
      Wait(1);
      SaveShot("draw_pages_gold_spinning");
    }
    // The button comes back when the wheel stops, so its state marks the end of the spin. The
    // record is read after that, when the rolled digit has arrived.
    ASSERT_TRUE(WaitFor([] { return ButtonAt("btn_roll").IsEnabled(); }, 30)) << digit;
    EXPECT_EQ(RollsSent(), 1) << "one roll a spin";
    const LuckyRollDigit rolled = Record(ROLL_MONEY_OPERA_TYPE_ROLL_GOLD).number_data_list[digit];
    ASSERT_TRUE(rolled.is_open) << digit;
    EXPECT_EQ(GoldPage().Wheel().Percent(), GoldRollWheel::StopAngle(rolled.number));
    EXPECT_TRUE(IsShown(std::string(kHall) + "/ph_gold_digits/img_roll_digit"));
  }
  SaveShot("draw_pages_gold_rolled");
  // Every digit shows: the wheel refuses and the number is fetched once, its button still live.
  Sent().Clear();
  Tap(roll);
  EXPECT_TRUE(Shows(Lang("OpenServer", "GoldRollLimit1")));
  EXPECT_EQ(RollsSent(), 0);
  const int64_t gold = Money(&RoleInfo::bind_gold);
  const int64_t amount = Amount(Record(ROLL_MONEY_OPERA_TYPE_ROLL_GOLD));
  Tap(std::string(kHall) + "/btn_get_reward");
  ASSERT_TRUE(WaitFor([&] { return Money(&RoleInfo::bind_gold) == gold + amount; }, 5));
  EXPECT_TRUE(ButtonAt("btn_get_reward").IsEnabled());
  Tap(std::string(kHall) + "/btn_get_reward");
  Wait(1);
  EXPECT_EQ(Sent().Count<CSRollMoneyOperaReq>(), 2) << "the fetch goes out again";
  EXPECT_EQ(Money(&RoleInfo::bind_gold), gold + amount) << "and pays nothing more";
}

TEST_F(DrawPagesTest, AGoldRollWaitsForTheDaysActiveness) {
  Play("enter veteran\n/gm rolldegree:59\nwait 2");
  OpenAt(ServerActClientId::LUCKY_ROLL_GOLD);
  EXPECT_THAT(TextOf(std::string(kHall) + "/rich_state"), testing::HasSubstr("59/60"));
  Sent().Clear();
  Tap(std::string(kHall) + "/btn_roll");
  EXPECT_TRUE(Shows(Lang("OpenServer", "GoldRollLimit2")));
  EXPECT_TRUE(ButtonAt("btn_roll").IsEnabled());
  // A spin sends its request some steps after the tap, so checking at once would prove nothing.
  // The wait leaves time for a roll that must not come.
  Wait(3);
  EXPECT_EQ(RollsSent(), 0);
  // Met exactly, the roll goes out.
  Play("/gm rolldegree:60\nwait 1");
  Tap(std::string(kHall) + "/btn_roll");
  ASSERT_TRUE(WaitFor([&] { return RollsSent() == 1; }, 10));
}

// ---- The crazy-high celebration ----

// A deed's go button opens the window its row names: the dungeon deed, the dungeon hall.
TEST_F(DrawPagesTest, CrazyHighsDungeonDeedLeadsToTheDungeonHall) {
  Play("enter veteran\nwait 2");
  OpenAt(ServerActClientId::CRAZY_HIGH);
  const std::vector<CrazyHighTask> tasks = Data().draws.GetCrazyHighTasks();
  ASSERT_FALSE(tasks.empty());
  // The tap below goes by position, so this pins the first row to the dungeon deed.
  ASSERT_EQ(tasks.front().row.seq, 1);
  Tap(Format("%s/ph_crazy_high_list_1/btn_go", kHall));
  Wait(1);
  EXPECT_TRUE(IsShown("FuBenPanelView"));
}

// The daily deed opens no window: it takes up the daily chain and sets it running on its own.
TEST_F(DrawPagesTest, CrazyHighsDailyDeedSetsTheDailyChainRunning) {
  Play("enter veteran\nwait 2");
  OpenAt(ServerActClientId::CRAZY_HIGH);
  const std::vector<CrazyHighTask> tasks = Data().draws.GetCrazyHighTasks();
  const auto daily = std::find_if(tasks.begin(), tasks.end(),
                                  [](const CrazyHighTask& task) { return task.row.seq == 12; });
  ASSERT_NE(daily, tasks.end());
  // The deed must be undone and the chain closed beforehand, or the checks after the tap could
  // hold without it.
  ASSERT_FALSE(daily->complete);
  const TaskChains& chains = TaskGuide::Instance().Chains();
  ASSERT_FALSE(chains.IsDailyOpen());
  // List nodes count from 1, hence the + 1 on the offset.
  Tap(Format("%s/ph_crazy_high_list_%d/btn_go", kHall, daily - tasks.begin() + 1));
  EXPECT_TRUE(chains.IsDailyOpen());
  EXPECT_TRUE(chains.IsDailyRunning());
}

TEST_F(DrawPagesTest, CrazyHighListsOpenDeedsAndUnfetchedRewardsFirstAndPaysARewardOnce) {
  Play("enter veteran\nwait 2");
  OpenAt(ServerActClientId::CRAZY_HIGH);
  SaveShot("draw_pages_crazy_high");
  const std::string hall(kHall);
  // These 160 points lie between the rewards at 100 and 200, so two can be fetched and the third
  // cannot.
  EXPECT_EQ(TextOf(hall + "/lbl_has_point"), Lang("Activity", "HasHighPoint", 160));
  // The veteran has done the sage's questions (seq 3) in full: that deed sinks to the end.
  const ActDrawsData& draws = Data().draws;
  const std::vector<CrazyHighTask> tasks = draws.GetCrazyHighTasks();
  ASSERT_FALSE(tasks.empty());
  EXPECT_EQ(tasks.back().row.seq, 3);
  EXPECT_TRUE(tasks.back().complete);
  EXPECT_FALSE(static_cast<const PushButton*>(
                   FindNode(Format("%s/ph_crazy_high_list_%d/btn_go", hall, tasks.size())))
                   ->IsEnabled());
  // Rewards: 50 and 100 points are reached, 200 and 300 not.
  const auto row = [&](int k, std::string_view node) {
    return Format("%s/ph_crazy_high_list2_%d/%s", hall, k, node);
  };
  EXPECT_TRUE(IsShown(row(1, "btn_lingqu")));
  EXPECT_TRUE(IsShown(row(2, "btn_lingqu")));
  EXPECT_TRUE(IsShown(row(3, "img_no_reward")));
  const int64_t stones = ItemData::Instance().GetItemNumInBagById(22000);
  Tap(row(1, "btn_lingqu"));
  // The fetched mark is asked for by a number from 1, while the repeated request below names the
  // same reward as 0.
  ASSERT_TRUE(WaitFor([] { return Data().draws.IsCrazyHighFetched(1); }, 5));
  EXPECT_EQ(ItemData::Instance().GetItemNumInBagById(22000), stones + 2);
  // The fetched reward goes below the others, marked as received.
  Wait(0.5);
  EXPECT_TRUE(IsShown(row(4, "img_yes_reward")));
  EXPECT_THAT(TextOf(row(4, "lbl_desc")), testing::HasSubstr("50"));
  // Asked for again, it pays nothing more.
  ServerActivityCtrl::Instance().SendRandActivityOperaReq(
      {.rand_activity_type = ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_CRAZY_HIGH_CELEBRATION,
       .opera_type = RandActOperaType::FETCH_REWARD,
       .param_1 = 0});
  Wait(1);
  EXPECT_EQ(ItemData::Instance().GetItemNumInBagById(22000), stones + 2);
}

// ---- The daily online lottery ----

TEST(DailyOnlineLotteryRulesTest, AStepCountsOnlyPastItsMinutesAndDrawsLeftNeverGoNegative) {
  // A step's time is in minutes and its second number is the total of draws earned by then. At
  // 3600 s the 60-minute step is not yet past, so the total is 2 and one made leaves 1; at 3601 s
  // it is 3 and leaves 2. Nine made out of 4 gives 0, not -5.
  const std::vector<DailyOnlineLotteryRow> steps = {{10, 1}, {30, 2}, {60, 3}, {120, 4}};
  struct Case {
    int64_t online;
    int made;
    int left;
  };
  for (const Case& c : {Case{0, 0, 0}, Case{600, 0, 0}, Case{601, 0, 1}, Case{3600, 1, 1},
                        Case{3601, 1, 2}, Case{7201, 0, 4}, Case{7201, 9, 0}}) {
    EXPECT_EQ(ActDrawsData::DrawsLeft(steps, c.online, c.made), c.left)
        << c.online << " s, " << c.made << " made";
  }
  EXPECT_EQ(ActDrawsData::DrawsLeft({}, 99999, 0), 0) << "no steps, no draws";
}

TEST_F(DrawPagesTest, TheLotteryRingStopsOnTheServersPrizeOnceAndADrawPaysOnce) {
  Play("enter veteran\nwait 2");
  OpenAt(ServerActClientId::ONLINE_LOTTERY);
  SaveShot("draw_pages_online_lottery");
  const std::string hall(kHall);
  EXPECT_EQ(TextOf(hall + "/lbl_surplus_num"), Lang("OpenServer", "SurplusTime") + "3");
  const auto* page = dynamic_cast<const ActDailyOnlineLotteryView*>(
      ServerActivityCtrl::Instance().server_activity_view().GetCurView());
  ASSERT_NE(page, nullptr);
  // A 0 stands for no result yet, and the wait below relies on it.
  int slot = 0;
  const Token heard = Data().draws.online_lottery_drawn.Connect([&](int s) { slot = s; });
  int announced = 0;
  const Token prize = ItemData::Instance().NotifyDataChangeCallBack([&](const ItemChange& change) {
    // Items can arrive for other reasons, so the put reason picks out this lottery's prize.
    if (change.put_reason == PUT_REASON_TYPE::PUT_RANDACT_DAILYONLINELOTTERY) ++announced;
  });
  Tap(hall + "/btn_daily_online_lottery");
  ASSERT_TRUE(WaitFor([&] { return slot != 0; }, 5));
  EXPECT_EQ(announced, 0) << "the prize waits while the ring turns";
  EXPECT_FALSE(ButtonAt("btn_daily_online_lottery").IsEnabled()) << "the ring turns";
  Wait(1);
  SaveShot("draw_pages_online_lottery_turning");
  // The highlight moves while the ring turns, so it is compared with the server's slot after the
  // ring has come to rest.
  ASSERT_TRUE(WaitFor([&] { return !page->IsTurning(); }, 20));
  EXPECT_EQ(page->Highlighted(), slot);
  EXPECT_TRUE(ButtonAt("btn_daily_online_lottery").IsEnabled());
  EXPECT_EQ(TextOf(hall + "/lbl_surplus_num"), Lang("OpenServer", "SurplusTime") + "2");
  EXPECT_EQ(Data().draws.online_lottery->dailyonlinelottery_fetch_times, 1);
  EXPECT_TRUE(WaitFor([&] { return announced == 1; }, 6));
  // A slot off the ring stops the highlight at once and leaves the button live.
  Push(SCRADailyOnlineLotteryResult{.slot = 13});
  EXPECT_FALSE(page->IsTurning());
  EXPECT_TRUE(ButtonAt("btn_daily_online_lottery").IsEnabled());
}

// A button of the hall lights its dot only by the reminder of the row it holds now: the list
// lends its buttons to other rows as it scrolls, and a button that held a lit row and now holds
// one with nothing to claim (the boss slayer, the double rewards) shows none.
TEST_F(DrawPagesTest, EveryHallButtonLightsItsDotByItsOwnRowOnly) {
  Play("enter veteran\ntap btn_open_server_act\nuntil ActOpenServerView/ph_btn_select_list_1");
  std::set<std::string> checked;
  // Seven views of the list are looked at, moved on by the drag at the end of the loop. A row seen
  // in two views is checked in both, and the set keeps its title once.
  for (int page = 0; page < 7; ++page) {
    // The buttons are named by their rows; only those in view are built.
    for (int place = 1; place <= static_cast<int>(Data().GetShowOpenActList().size()); ++place) {
      const std::string button = InHall(Format("ph_btn_select_list_%d", place));
      if (!FindNode(button + "/lbl_act_name")) continue;
      const Node* dot = FindNode(button + "/img_remind");
      const std::string title = TextOf(button + "/lbl_act_name");
      // The row is found by the title the button shows, so a button is judged by what it holds now
      // and not by where it stands.
      const std::vector<ClientActivityRow> rows = Data().GetShowOpenActList();
      const auto row = std::ranges::find(rows, title, &ClientActivityRow::act_name);
      ASSERT_NE(row, rows.end()) << title;
      // Events that share a red dot count their own buttons.
      const OperatorEventKind* kind = OperatorEvents::Instance().kinds.Find(row->id);
      // An event with a counter of its own goes by that counter. Without one the row's reminder
      // decides, and a row that names no reminder stays dark.
      const bool lit =
          kind && kind->remind_num
              ? kind->remind_num() > 0
              : !row->remind_id.empty() && Remind::Instance().GetRemidNum(row->remind_id) > 0;
      EXPECT_EQ(dot && dot->IsVisible(), lit) << title;
      checked.insert(title);
    }
    Play("drag 150 120 150 640 0.3\nwait 0.5");
  }
  // The loop skips buttons that are not built, so it would pass without checking any. These three
  // titles prove that the scrolling reached them.
  for (const std::string_view title : {"Month Card", "Boss Slayer", "Double Drops"}) {
    EXPECT_TRUE(checked.contains(std::string(title))) << title << " among " << checked.size();
  }
}

// The seconds of an "Online today: HH:MM:SS" label.
int64_t OnlineSecondsOf(const std::string& label) {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  // The time starts at the first digit, so the words before it may be in any language but must
  // hold no digits. 01:02:03 gives 1 * 3600 + 2 * 60 + 3 = 3723. A label without three numbers
  // gives -1, which fails the callers' checks for a time above a limit.
  const size_t digits = label.find_first_of("0123456789");
  if (digits == std::string::npos ||
      std::sscanf(label.c_str() + digits, "%d:%d:%d", &hours, &minutes, &seconds) != 3) {
    return -1;
  }
  return (hours * 3600) + (minutes * 60) + seconds;
}

// The time online runs on from when the server counted it: a page opened a while after the
// record came shows the same time as a fresh record does, with no jump when one arrives.
TEST_F(DrawPagesTest, OnlineTodayRunsOnFromTheServersCountWithoutJumping) {
  // The 40 seconds let the server's record grow old before the page opens. A page that showed the
  // count just as it came would lag by the record's age, far more than the 2 seconds allowed
  // below.
  Play("enter veteran\nwait 40");
  OpenAt(ServerActClientId::ONLINE_LOTTERY);
  const std::string label = InHall("lbl_cumulative_time");
  const int64_t shown = OnlineSecondsOf(TextOf(label));
  ASSERT_GT(shown, 0) << TextOf(label);
  int records = 0;
  const Token heard =
      Data().draws.online_lottery.Connect([&](const SCRADailyOnlineLotteryInfo&) { ++records; });
  ServerActivityCtrl::Instance().SendRandActivityOperaReq(
      {.rand_activity_type = ACTIVITY_TYPE::RAND_DAILY_ONLINE_LOTTERY,
       .opera_type = DAILY_ONLINE_LOTTERY_OPERATE::RA_DAILY_ONLINE_LOTTERY_QUERY});
  ASSERT_TRUE(WaitFor([&] { return records > 0; }, 5));
  const int64_t fresh = Data().draws.online_lottery->dailyonlinelottery_online_time;
  // One second covers the label against the record just received. The time shown at opening gets
  // two, as it was read before the query went out.
  EXPECT_LE(std::abs(OnlineSecondsOf(TextOf(label)) - fresh), 1) << TextOf(label);
  EXPECT_LE(std::abs(shown - fresh), 2) << "shown at opening " << shown << ", counted " << fresh;
}

// The tail effect of the bar placed in that holder.
const AnimateSprite* BarTail(const Node* holder) {
  // Looks two levels down: a progress bar directly in the holder, then an animated sprite directly
  // in that bar. Gives null when the holder is missing or has no such part.
  if (!holder) return nullptr;
  for (const auto& child : holder->Children()) {
    if (!dynamic_cast<const ProgressBar*>(child.get())) continue;
    for (const auto& part : child->Children()) {
      if (const auto* tail = dynamic_cast<const AnimateSprite*>(part.get())) return tail;
    }
  }
  return nullptr;
}

// Near the bar's end the time online counts on past it, so the last step's draws come from the
// count alone. The bar's tail rides its end while it fills, and goes once it is full.
TEST_F(DrawPagesTest, OnlineTodayCountsOnPastTheBarsEndAndTheLastStepComes) {
  Play("enter veteran\nwait 1");
  OpenAt(ServerActClientId::ONLINE_LOTTERY);
  const int64_t full = Data().draws.LotteryFullSeconds();
  ASSERT_GT(full, 0);
  // The tail is looked up once and read through the rest of the test, so the page has to stay open
  // and keep its bar.
  const AnimateSprite* tail = BarTail(FindNode(InHall("prog9_online_lottery_lb")));
  ASSERT_NE(tail, nullptr);
  Push(SCRADailyOnlineLotteryInfo{.dailyonlinelottery_online_time = full / 2});
  Wait(0.5);
  EXPECT_TRUE(tail->IsVisible()) << "filling";
  SaveShot("draw_pages_online_lottery_filling");
  // The record stops two seconds short and no other is pushed. After 0.5 s the count stands near
  // full - 1.5, and after 4 more near full + 2.5, so the client's own counting is what carries it
  // past the end.
  Push(SCRADailyOnlineLotteryInfo{.dailyonlinelottery_online_time = full - 2});
  Wait(0.5);
  const std::string label = InHall("lbl_cumulative_time");
  ASSERT_LE(OnlineSecondsOf(TextOf(label)), full) << TextOf(label);
  EXPECT_TRUE(tail->IsVisible()) << "nearly full";
  Wait(4);
  EXPECT_GT(OnlineSecondsOf(TextOf(label)), full) << TextOf(label);
  EXPECT_FALSE(tail->IsVisible()) << "full";
  // A step counts once its time is past, so full itself is not enough and full + 1 earns the last
  // draws.
  const int last = Data().draws.LotteryDrawsLeft(full + 1);
  ASSERT_GT(last, Data().draws.LotteryDrawsLeft(full)) << "the last step counts past the end";
  EXPECT_EQ(TextOf(InHall("lbl_surplus_num")),
            Lang("OpenServer", "SurplusTime") + Format("%d", last));
}

}  // namespace
}  // namespace corvanth
