#include <ctime>

#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"
#include "player/activity/operator_events.h"
#include "player/activity/version_tag.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kWatched = ACTIVITY_TYPE::QUESTION;

// Seconds since 1970 of a moment in the local time zone.
double LocalTime(int year, int month, int day, int hour, int minute) {
  std::tm moment{};
  moment.tm_year = year - 1900;
  moment.tm_mon = month - 1;
  moment.tm_mday = day;
  moment.tm_hour = hour;
  moment.tm_min = minute;
  moment.tm_isdst = -1;
  return static_cast<double>(std::mktime(&moment));
}

// 2027-01-04 is a Monday.
double January2027(int day, int hour, int minute) { return LocalTime(2027, 1, day, hour, minute); }

TEST(ActivityDayTest, DaysTurnAtSixInTheMorning) {
  EXPECT_EQ(ActivityWeekday(January2027(5, 5, 30)), 1);  // Tuesday before six is still Monday.
  EXPECT_EQ(ActivityWeekday(January2027(5, 6, 0)), 2);
  EXPECT_EQ(ActivityWeekday(January2027(11, 5, 59)), 7);  // Monday before six is Sunday.
  EXPECT_EQ(ActivityWeekday(0), ActivityWeekday(3600));   // Never before 1970.

  const DailyActivityRow odd_days{.act_type = ACTIVITY_TYPE::QUESTION, .open_day = "1:3:5"};
  const struct {
    double time;
    bool runs;
  } cases[] = {
      {January2027(4, 23, 0), true},    // Monday night.
      {January2027(5, 5, 59), true},    // Still Monday's activity day.
      {January2027(5, 6, 0), false},    // Tuesday.
      {January2027(6, 12, 0), true},    // Wednesday.
      {January2027(10, 12, 0), false},  // Sunday.
  };
  for (const auto& [time, runs] : cases) {
    EXPECT_EQ(RunsOnActivityDay(odd_days, time, 30), runs) << time;
  }
}

TEST(ActivityDayTest, TheGuildWarIsFoughtOnTheSecondOpeningDayOnly) {
  const DailyActivityRow saturdays{.act_type = ACTIVITY_TYPE::XIANMENGZHAN, .open_day = "6"};
  const double monday = January2027(4, 12, 0);
  const double saturday = January2027(9, 12, 0);
  EXPECT_FALSE(RunsOnActivityDay(saturdays, saturday, 1));
  EXPECT_TRUE(RunsOnActivityDay(saturdays, monday, 2));
  EXPECT_FALSE(RunsOnActivityDay(saturdays, saturday, 3));
  EXPECT_FALSE(RunsOnActivityDay(saturdays, monday, 4));
  EXPECT_TRUE(RunsOnActivityDay(saturdays, saturday, 4));

  const DailyActivityRow other{.act_type = ACTIVITY_TYPE::QUESTION, .open_day = "6"};
  EXPECT_FALSE(RunsOnActivityDay(other, monday, 2));
}

TEST(VersionTagTest, TheFirstTagNotBelowTheServerAgeChoosesTheRows) {
  struct Row {
    int opengame_day = 0;
    int id = 0;
  };
  const std::vector<Row> rows = {{3, 1}, {3, 2}, {7, 3}, {999, 4}, {999, 5}};
  const auto ids = [&](int day) {
    std::vector<int> chosen;
    for (const Row* row : RowsOfVersion(rows, &Row::opengame_day, day)) chosen.push_back(row->id);
    return chosen;
  };
  EXPECT_THAT(ids(1), ElementsAre(1, 2));
  EXPECT_THAT(ids(3), ElementsAre(1, 2));
  EXPECT_THAT(ids(4), ElementsAre(3));
  EXPECT_THAT(ids(8), ElementsAre(4, 5));
  EXPECT_THAT(ids(1000), IsEmpty());
}

class ActivityRegistryTest : public ClientTest {
 protected:
  static ActivityData& Registry() { return ActivityData::Instance(); }
};

TEST_F(ActivityRegistryTest, NoStatusMeansNotOpen) {
  EXPECT_FALSE(Registry().GetActivityIsOpen(kWatched));
  EXPECT_FALSE(Registry().GetActivityStatuByType(kWatched));
  Registry().SetActivityStatus(kWatched, ACTIVITY_STATUS::STANDY);
  EXPECT_FALSE(Registry().GetActivityIsOpen(kWatched));
  Registry().SetActivityStatus(kWatched, ACTIVITY_STATUS::OPEN);
  EXPECT_TRUE(Registry().GetActivityIsOpen(kWatched));

  EXPECT_EQ(Registry().GetActivityResidueTime(kWatched).next_time, 0);
  const auto now = static_cast<int64_t>(TimeCtrl::GetServerTime());
  Registry().SetActivityStatus(kWatched, ACTIVITY_STATUS::OPEN, now - 5);
  EXPECT_LE(Registry().GetActivityResidueTime(kWatched).seconds_left, -5);
  EXPECT_EQ(Registry().GetActivityResidueTime(kWatched).next_time, now - 5);
}

TEST_F(ActivityRegistryTest, ListenersHearEachChangeInOrderWhateverTheyDoMeanwhile) {
  std::vector<std::string> heard;
  Token first, second, third, late;
  const auto hear = [&](std::string name) {
    return [&heard, name](const ActivityChange& change) {
      heard.push_back(Format("%s:%d", name, static_cast<int>(change.status)));
    };
  };
  first = Registry().NotifyActChangeCallback(hear("a"));
  second = Registry().NotifyActChangeCallback([&](const ActivityChange& change) {
    hear("b")(change);
    // The registry already holds what the listeners are told.
    EXPECT_EQ(Registry().GetActivityStatuByType(kWatched)->status, change.status);
    third.Reset();
    second.Reset();
    late = Registry().NotifyActChangeCallback(hear("late"));
  });
  third = Registry().NotifyActChangeCallback(hear("c"));
  const Token twice_a = Registry().NotifyActChangeCallback(hear("a"));

  Registry().SetActivityStatus(kWatched, ACTIVITY_STATUS::STANDY);
  Registry().SetActivityStatus(kWatched, ACTIVITY_STATUS::OPEN);

  EXPECT_THAT(heard, ElementsAre("a:1", "b:1", "a:1", "a:2", "a:2", "late:2"));
}

TEST_F(ActivityRegistryTest, CrossServerRandomActivitiesAreToldWithTheirEnd) {
  std::vector<ActivityChange> heard;
  const Token listening =
      Registry().NotifyActChangeCallback([&](const ActivityChange& c) { heard.push_back(c); });
  Registry().SetCrossRandActivityStatus(ACTIVITY_TYPE::KF_BOSS, ACTIVITY_STATUS::OPEN, 100, 900);

  ASSERT_EQ(heard.size(), 1u);
  EXPECT_TRUE(heard[0].is_cross_rand);
  EXPECT_EQ(heard[0].time, 900);
  EXPECT_FALSE(heard[0].open_type);
  EXPECT_TRUE(Registry().GetCrossRandActivityIsOpen(ACTIVITY_TYPE::KF_BOSS));
  // The two maps are apart.
  EXPECT_FALSE(Registry().GetActivityIsOpen(ACTIVITY_TYPE::KF_BOSS));
}

TEST_F(ActivityRegistryTest, TheEmptiestOpenRoomThatHasSpaceIsChosen) {
  const std::vector<ActivityRoomEntry> three = {{1, 1, 5}, {2, 1, 3}, {3, 1, 3}};
  const struct {
    int room_user_max;
    std::vector<ActivityRoomEntry> rooms;
    int chosen;
  } cases[] = {
      {50, three, 2},
      {3, three, 0},                    // All are full.
      {50, {{1, 1, 5}, {2, 0, 1}}, 1},  // A closed room is never chosen.
      {50, {}, 0},
  };
  for (const auto& [room_user_max, rooms, chosen] : cases) {
    Registry().SetRoomStatusList(ACTIVITY_TYPE::ZHUXIE, room_user_max, rooms);
    EXPECT_EQ(Registry().GetRoomIndex(ACTIVITY_TYPE::ZHUXIE), chosen) << room_user_max;
  }
  EXPECT_EQ(Registry().GetRoomIndex(ACTIVITY_TYPE::CHAOSWAR), 0);
}

TEST_F(ActivityRegistryTest, EnteringARoomActivityAsksForRoomsUntilItHasThem) {
  Registry().OnEnterRoom(ACTIVITY_TYPE::QUESTION);
  EXPECT_EQ(Sent().Count<CSActivityRoomStatusReq>(), 2);
  EXPECT_EQ(Sent().Count<CSActivityEnterReq>(), 0);

  Registry().SetRoomStatusList(ACTIVITY_TYPE::ZHUXIE, 50, {{1, 1, 9}, {4, 1, 2}});
  Registry().OnEnterRoom(ACTIVITY_TYPE::ZHUXIE);
  ASSERT_EQ(Sent().Count<CSActivityEnterReq>(), 1);
  EXPECT_EQ(Sent().Last<CSActivityEnterReq>()->room_index, 4);

  Registry().OnEnterRoom(ACTIVITY_TYPE::GONGCHENGZHAN);
  EXPECT_EQ(Sent().Last<CSActivityEnterReq>()->activity_type, ACTIVITY_TYPE::GONGCHENGZHAN);
  EXPECT_EQ(Sent().Last<CSActivityEnterReq>()->room_index, 0);
}

TEST_F(ActivityRegistryTest, NamesComeFromTheDailyListOrAreTheTypesDigits) {
  EXPECT_EQ(ActivityData::GetActivityName(ACTIVITY_TYPE::HUSONG), "Escort");
  EXPECT_EQ(ActivityData::GetActivityName(987654), "987654");
  EXPECT_EQ(ActivityData::GetActivityStatusName(ACTIVITY_STATUS::OPEN), "Activity in progress");
  EXPECT_EQ(ActivityData::GetActivityStatusName(static_cast<ACTIVITY_STATUS>(7)), "7");
  EXPECT_FALSE(Registry().GetActivityIsInToday(987654));
  EXPECT_TRUE(Registry().GetActivityIsInToday(ACTIVITY_TYPE::HUSONG));  // Every day.
}

TEST_F(ClientTest, TheEventsHallListsTheRunningEventsOfAGroupInIdOrder) {
  OperatorEvents& events = OperatorEvents::Instance();
  // Ids that no event of the game takes.
  bool is_late_open = true;
  Scope kinds;
  kinds += events.kinds.Register(9107, {.is_open = [&] { return is_late_open; }, .classify = 1});
  kinds += events.kinds.Register(9001, {.is_open = [] { return true; }, .classify = 1});
  kinds += events.kinds.Register(9050, {.is_open = [] { return false; }, .classify = 1});
  kinds += events.kinds.Register(9003, {.is_open = [] { return true; }, .classify = 2});
  kinds += events.kinds.Register(9004, {.classify = 1});  // Without a record, never open.
  EXPECT_EQ(events.OpenIds(1), (std::vector{9001, 9107}));
  EXPECT_EQ(events.OpenIds(2), (std::vector{9003}));
  is_late_open = false;
  EXPECT_EQ(events.OpenIds(1), (std::vector{9001}));
  kinds.Clear();
  EXPECT_TRUE(events.OpenIds(1).empty()) << "an event that leaves takes its kind along";
}

}  // namespace
}  // namespace corvanth
