#include <ctime>
#include <ranges>

#include "base/local_time.h"
#include "protocol/activity.h"
#include "protocol/activity_type.h"
#include "protocol/combine_server.h"
#include "protocol/server_time.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

constexpr double kStart = 1'800'000'000;  // A Friday morning, the server's third day.
constexpr int64_t kDay = 86400;
constexpr int64_t kStandby = 5 * 60;

SCActivityStatus LastStatus(const PracticeBot& bot, int type) {
  for (const SCActivityStatus& message : bot.All<SCActivityStatus>() | std::views::reverse) {
    if (message.activity_type == type) return message;
  }
  return {.activity_type = -1};
}

int LocalWeekday(double time) {
  const auto seconds = static_cast<std::time_t>(time);
  std::tm date{};
  localtime_r(&seconds, &date);
  return date.tm_wday;
}

// The shipped calendar runs the lucky roll from the second open day to the end of the eighth, and
// the light tower on Fridays, Saturdays and Sundays, whole days each; all by the server's clock.
TEST(EventCalendarTest, EachEventOpensAndClosesAtItsDatesByTheServersClock) {
  ASSERT_EQ(LocalWeekday(kStart), 5) << "the start is a Friday here";
  const int64_t today = LocalMidnight(kStart);
  std::unique_ptr<Server> server = StartPracticeServer({.start_unix_time = kStart});
  PracticeBot bot(*server, "veteran");

  struct Expected {
    int64_t days_on;  // Whole days after the start.
    int type;
    ACTIVITY_STATUS status;
    int64_t next_switch;
    int64_t start;  // Of the stretch told while it is open.
    int64_t end;
  };
  using enum ACTIVITY_STATUS;
  const int roll = ACTIVITY_TYPE::Act_Roller;
  const int tower = ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_LIGHTTOWER;
  const Expected steps[] = {
      // Day 3, a Friday: both run, the roll since day 2 to the end of day 8, the tower to Monday.
      {0, roll, OPEN, today + 6 * kDay, today - kDay, today + 6 * kDay},
      {0, tower, OPEN, today + 3 * kDay, today, today + 3 * kDay},
      // Day 6, a Monday: the tower waits for Friday, with its standby before.
      {3, roll, OPEN, today + 6 * kDay, today - kDay, today + 6 * kDay},
      {3, tower, CLOSE, today + 7 * kDay - kStandby, 0, 0},
      // Day 9: the roll's days are over for good; the tower is back on Friday.
      {6, roll, CLOSE, 0, 0, 0},
      {7, tower, OPEN, today + 10 * kDay, today + 7 * kDay, today + 10 * kDay},
  };
  int64_t waited = 0;
  for (const Expected& step : steps) {
    SCOPED_TRACE(testing::Message() << "day " << 3 + step.days_on << ", type " << step.type);
    // One step of the clock, so that days pass in no time.
    server->Advance(double((step.days_on - waited) * kDay));
    bot.Wait();
    waited = step.days_on;
    const SCActivityStatus status = LastStatus(bot, step.type);
    ASSERT_EQ(status.activity_type, step.type) << "told";
    EXPECT_EQ(status.status, int(step.status));
    EXPECT_EQ(status.next_status_switch_time, step.next_switch);
    if (step.status != OPEN) continue;
    EXPECT_EQ(status.param_1, step.start);
    EXPECT_EQ(status.param_2, step.end);
  }
}

// A day set by hand moves the stretches, and what the operator opens by hand stays as it was told.
TEST(EventCalendarTest, AMovedDayMovesTheDatesAndAnEventOpenedByHandKeepsItsTimes) {
  const int64_t today = LocalMidnight(kStart);
  std::unique_ptr<Server> server = StartPracticeServer({.start_unix_time = kStart});
  PracticeBot bot(*server, "veteran");
  const auto gm = [&](std::string_view type, std::string_view text) {
    ASSERT_TRUE(server->RunGmCommand(*server->FindPlayer(bot.GetRole().role_id), type, text));
    bot.Wait(1);
  };
  gm("setopenday", "9");
  EXPECT_EQ(LastStatus(bot, ACTIVITY_TYPE::Act_Roller).status, int(ACTIVITY_STATUS::CLOSE));
  gm("setopenday", "1");
  const SCActivityStatus reopened = LastStatus(bot, ACTIVITY_TYPE::Act_Roller);
  EXPECT_EQ(reopened.status, int(ACTIVITY_STATUS::CLOSE)) << "the roll begins on day 2";
  EXPECT_EQ(reopened.next_status_switch_time, today + kDay - kStandby);

  gm("randact", "2048 600");
  const SCActivityStatus forced = LastStatus(bot, ACTIVITY_TYPE::Act_Roller);
  EXPECT_EQ(forced.status, int(ACTIVITY_STATUS::OPEN));
  EXPECT_EQ(forced.param_2 - forced.param_1, 600);
}

// Started as a merged realm, the server tells its merge with the time and runs the celebration.
TEST(EventCalendarTest, ARealmStartedMergedTellsItsMergeAndRunsTheCelebration) {
  std::unique_ptr<Server> server =
      StartPracticeServer({.start_unix_time = kStart, .merged_days_ago = 1});
  PracticeBot bot(*server, "veteran");
  const std::optional<SCTimeAck> time = bot.Last<SCTimeAck>();
  ASSERT_TRUE(time.has_value());
  EXPECT_EQ(time->server_real_combine_time, int64_t(kStart) - kDay);
  const SCActivityStatus celebration = LastStatus(bot, ACTIVITY_TYPE::COMBINE_SERVER);
  EXPECT_EQ(celebration.status, int(ACTIVITY_STATUS::OPEN));
  const std::optional<SCCSASubActivityState> states = bot.Last<SCCSASubActivityState>();
  ASSERT_TRUE(states.has_value());
  EXPECT_TRUE(std::ranges::count(states->sub_activity_state_list, CSActState::OPEN) > 0);

  std::unique_ptr<Server> unmerged = StartPracticeServer({.start_unix_time = kStart});
  PracticeBot other(*unmerged, "veteran");
  ASSERT_TRUE(other.Last<SCTimeAck>().has_value());
  EXPECT_FALSE(other.Last<SCTimeAck>()->server_real_combine_time.has_value());
}

}  // namespace
}  // namespace corvanth::practice
