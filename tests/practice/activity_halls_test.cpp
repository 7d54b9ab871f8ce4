/*
 * Tests timed activities from two sides. The first two tests play a client through scripted steps,
 * where a /gm command opens or closes an activity and ActivityData is polled until the change
 * arrives; only then are icons, windows and scene looked at. The last two run a practice server
 * started at a chosen time of day, let a bot's wait carry its clock across the switches, and read
 * the status messages the bot has received by then.
 */
#include <ranges>
#include <string>

#include "base/format.h"
#include "base/local_time.h"
#include "player/activity/activity_data.h"
#include "protocol/activity.h"
#include "protocol/activity_type.h"
#include "support/client_fixture.h"
#include "support/practice_bot.h"
#include "ui/windows/view_manager.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using ActivityHallsTest = PracticeTest;

bool IsOpen(int type) { return ActivityData::Instance().GetActivityIsOpen(type); }

std::string IconOf(int type) { return Format("act_icon_%d", type); }

void CloseWindows() { ViewManager::Instance().CloseAllView(); }

// While a hall's activity runs, its icon stands among the activities and opens its window; the
// server's word ends it. The opening of a cross-server kind brings its window up once by itself.
TEST_F(ActivityHallsTest, EachHallsIconStandsWhileItRunsAndOpensItsWindow) {
  struct Case {
    int type;
    std::string_view window;
    // Whether the window should be standing shortly after the opening, before anything is tapped.
    bool pops_up;
  };
  const Case cases[] = {{ACTIVITY_TYPE::KUAFU_LUANDOU, "LuanDouBattleView", true},
                        {ACTIVITY_TYPE::KF_ONEVONE, "KuafuOnevoneView", true},
                        {ACTIVITY_TYPE::KF_PVP, "KuafuPVPView", true},
                        {ACTIVITY_TYPE::KF_HONORHALLS, "KuafuHonorhallBuy", true},
                        {ACTIVITY_TYPE::KF_SHUIJING, "KuafuShuiJingEntrance", true},
                        {ACTIVITY_TYPE::KF_ONE_VS_N, "KuafuOneVsNView", false},
                        {ACTIVITY_TYPE::kf_FISHING, "KuafuFishingEntryView", true},
                        {ACTIVITY_TYPE::YEZHANWANGCHENG, "KuafuYeZhanWangChengView", true}};
  Play("enter veteran");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Each round needs a closed start: if the activity were already open, the wait below would
    // succeed at once and the later checks would say nothing about the command.
    ASSERT_FALSE(IsOpen(c.type)) << "the practice day begins before the halls' hours";
    EXPECT_FALSE(IsShown(IconOf(c.type)));

    Play(Format("/gm activityopen:%d", c.type));
    ASSERT_TRUE(WaitFor([&c] { return IsOpen(c.type); }, 5));
    // The pop-up may come later than the state. The pause matters most for the row that expects no
    // window, since an immediate look would pass before one had time to appear.
    Wait(1);
    EXPECT_EQ(IsShown(c.window), c.pops_up);
    // A window that popped up must go first; otherwise the script's "until" would be met by it,
    // and the tap on the icon would prove nothing.
    CloseWindows();
    Play(Format("tap %s\nuntil %s", IconOf(c.type), c.window));

    CloseWindows();
    Play(Format("/gm activityclose:%d", c.type));
    ASSERT_TRUE(WaitFor([&c] { return !IsOpen(c.type); }, 5));
    // The icon is polled separately because it may vanish a little after ActivityData reports the
    // close.
    EXPECT_TRUE(WaitFor([&c] { return !IsShown(IconOf(c.type)); }, 5));
  }
}

TEST_F(ActivityHallsTest, TheHallsOpenTogetherAndTheMessBattleLetsInOnlyWhileItRuns) {
  Play("enter veteran");
  const int home = Scene::Instance().GetSceneId();
  Play("route luan_dou_battle\ntap LuanDouBattleView/btn_action");
  EXPECT_TRUE(WaitFor([] { return Shows("The mess battle is not open now."); }, 3));
  // The refusal text alone does not show that the role stayed, as a scene change could still
  // follow it. The scene is compared only after three more seconds.
  Wait(3);
  EXPECT_EQ(Scene::Instance().GetSceneId(), home);

  CloseWindows();
  Play("/gm activityopen:halls");
  for (const int type :
       {ACTIVITY_TYPE::KUAFU_LUANDOU, ACTIVITY_TYPE::KF_ONEVONE, ACTIVITY_TYPE::KF_HONORHALLS,
        ACTIVITY_TYPE::kf_FISHING, ACTIVITY_TYPE::YEZHANWANGCHENG}) {
    EXPECT_TRUE(WaitFor([type] { return IsOpen(type); }, 5)) << type;
  }
  // Several of these kinds bring up their windows on opening, so the screen is cleared before the
  // icon is tapped.
  CloseWindows();
  // Entry is proved by the map's name: the script goes on until the label reads Shattered Field,
  // where the same button was refused above.
  Play(Format("tap %s\ntap LuanDouBattleView/btn_action\nuntil lbl_map_name Shattered Field",
              IconOf(ACTIVITY_TYPE::KUAFU_LUANDOU)));
}

}  // namespace
}  // namespace corvanth

namespace corvanth::practice {
namespace {

// In seconds, the unit of the server's clock and of the switch times in its messages.
constexpr int64_t kMinute = 60;

// The duel's row runs it daily from 20:00 to 20:30, with five minutes of standby before.
TEST(ActivityHoursTest, AHallRunsByTheHoursOfItsRow) {
  // Built from local midnight because the row's hours are local times of day: 19:50 is 19 * 3600 +
  // 50 * 60 = 71,400 seconds after it.
  const int64_t evening = LocalMidnight(1'800'000'000) + 19 * 60 * kMinute + 50 * kMinute;
  std::unique_ptr<Server> server = StartPracticeServer({.start_unix_time = double(evening)});
  PracticeBot bot(*server, "veteran");
  // Status messages of other activities arrive under the same type, so the newest one is not
  // enough: the search runs backwards to the latest that concerns the duel. If there is none, an
  // empty message comes back.
  const auto status = [&bot] {
    for (const SCActivityStatus& message : bot.All<SCActivityStatus>() | std::views::reverse) {
      if (message.activity_type == ACTIVITY_TYPE::KF_ONEVONE) return message;
    }
    return SCActivityStatus{};
  };
  struct Phase {
    int64_t minutes;  // After 19:50.
    ACTIVITY_STATUS status;
    int64_t next_switch;  // Minutes after 19:50.
  };
  // Each row looks a minute past a switch, except the first. At 6 it is 19:56, standby since
  // 19:55, and the next switch is 10, or 20:00. At 41 the run is over, and the next standby is a
  // day after the first: 24 * 60 + 5 = 1445 minutes.
  const Phase phases[] = {{0, ACTIVITY_STATUS::CLOSE, 5},
                          {6, ACTIVITY_STATUS::STANDY, 10},
                          {11, ACTIVITY_STATUS::OPEN, 40},
                          {41, ACTIVITY_STATUS::CLOSE, 24 * 60 + 5}};
  int64_t waited = 0;
  for (const Phase& phase : phases) {
    SCOPED_TRACE(phase.minutes);
    // The phases count from 19:50 but the wait is relative, so only the difference is waited: 0,
    // 6, 5 and then 30 minutes.
    bot.Wait(double((phase.minutes - waited) * kMinute));
    waited = phase.minutes;
    EXPECT_EQ(status().status, int(phase.status));
    EXPECT_EQ(status().next_status_switch_time, evening + phase.next_switch * kMinute);
    // The two parameters are checked only during the run, when they hold its start and end, here
    // 20:00 and 20:30.
    if (phase.status != ACTIVITY_STATUS::OPEN) continue;
    EXPECT_EQ(status().param_1, evening + 10 * kMinute);
    EXPECT_EQ(status().param_2, evening + 40 * kMinute);
  }
}

// The invasion's row runs it twice a day, 19:00 to 19:30 and 22:00 to 22:30: after the first run
// the next switch is the second's standby, not the next evening's.
TEST(ActivityHoursTest, AHallOfTwoRunsADayOpensAgainAtTheSecond) {
  const int64_t midnight = LocalMidnight(1'800'000'000);
  // 19:40, ten minutes after the first run ended, so the status on entry must already point to the
  // second.
  const int64_t dusk = midnight + 19 * 60 * kMinute + 40 * kMinute;
  std::unique_ptr<Server> server = StartPracticeServer({.start_unix_time = double(dusk)});
  PracticeBot bot(*server, "veteran");
  const auto status = [&bot] {
    for (const SCActivityStatus& message : bot.All<SCActivityStatus>() | std::views::reverse) {
      if (message.activity_type == ACTIVITY_TYPE::MONSTER_INVADE) return message;
    }
    return SCActivityStatus{};
  };
  const int64_t night = midnight + 22 * 60 * kMinute;
  EXPECT_EQ(status().status, int(ACTIVITY_STATUS::CLOSE));
  EXPECT_EQ(status().next_status_switch_time, night - 5 * kMinute);
  // Lands on 22:01, a minute into the second run, which is 141 minutes after the start.
  bot.Wait(double(night + kMinute - dusk));
  EXPECT_EQ(status().status, int(ACTIVITY_STATUS::OPEN));
  EXPECT_EQ(status().param_1, night);
  EXPECT_EQ(status().param_2, night + 30 * kMinute);
}

}  // namespace
}  // namespace corvanth::practice
