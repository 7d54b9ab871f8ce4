/*
 * Steers the calendar of a practice server by commands typed in the client and waits for the
 * client's own data to follow. One command, given three times, takes an activity from standby to
 * open to closed, so each wait must succeed before the next is sent.
 */
#include "player/activity/activity_data.h"
#include "player/day_counter/day_counter_data.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

TEST_F(PracticeTest, TheServersCalendarMovesActivitiesOnAndCountsTheDay) {
  Play("enter veteran");
  Sent().Clear();
  Play("/gm setdaycount:14 2");
  ASSERT_TRUE(WaitFor([] { return DayCounterData::Instance().GetDayCount(14) == 2; }, 5));

  const ActivityData& registry = ActivityData::Instance();
  Play("/gm activitynextstate:1");
  ASSERT_TRUE(WaitFor(
      [&] {
        // The record is tested first because the client may hold none yet.
        const auto record = registry.GetActivityStatuByType(ACTIVITY_TYPE::ZHUXIE);
        return record && record->status == ACTIVITY_STATUS::STANDY;
      },
      5));
  Play("/gm activitynextstate:1");
  ASSERT_TRUE(WaitFor([&] { return registry.GetActivityIsOpen(ACTIVITY_TYPE::ZHUXIE); }, 5));
  // The rooms came with the change, and the next switch is the end.
  ASSERT_TRUE(WaitFor([&] { return registry.GetRoomIndex(ACTIVITY_TYPE::ZHUXIE) == 2; }, 5));
  // Read while the activity is open, since the next command closes it.
  const auto record = registry.GetActivityStatuByType(ACTIVITY_TYPE::ZHUXIE);
  EXPECT_EQ(record->next_time, record->end_time);

  Play("/gm activitynextstate:1");
  ASSERT_TRUE(WaitFor([&] { return !registry.GetActivityIsOpen(ACTIVITY_TYPE::ZHUXIE); }, 5));
}

}  // namespace
}  // namespace corvanth
