/*
 * Feeds day counter messages from the server to a watcher of one counter and a listener for all,
 * then reads the stored counts.
 */
#include "player/day_counter/day_counter_ctrl.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

using testing::ElementsAre;

TEST_F(ClientTest, DayCountersReachTheirOwnersAndAreAnnouncedOnce) {
  std::vector<int> owner_heard, announced;
  const Token owner =
      DayCounterCtrl::WatchCounter(DAY_COUNT{1}, [&](int value) { owner_heard.push_back(value); });
  const Token anyone = GlobalEventSystem::Bind(OtherEventType::DAY_COUNT_CHANGE,
                                               [&](int id) { announced.push_back(id); });

  Push(SCDayCounterInfo{{5, 6, 7}});
  Push(SCDayCounterItemInfo{1, 0});
  Push(SCDayCounterItemInfo{9000, 3});

  EXPECT_THAT(owner_heard, ElementsAre(6, 0));
  // The full list is announced once as kAnyDayCounter; each single update then gives its own id.
  EXPECT_THAT(announced, ElementsAre(kAnyDayCounter, 1, 9000));
  EXPECT_EQ(DayCounterData::Instance().GetDayCount(2), 7);
  EXPECT_EQ(DayCounterData::Instance().GetDayCount(3), 0);
}

}  // namespace
}  // namespace corvanth
