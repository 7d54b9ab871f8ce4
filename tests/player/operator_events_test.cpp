/*
 * Registers event kinds with the events hall and checks which ids it lists for a group.
 */
#include "player/activity/operator_events.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

TEST_F(ClientTest, TheEventsHallListsTheRunningEventsOfAGroupInIdOrder) {
  OperatorEvents& events = OperatorEvents::Instance();
  bool is_late_open = true;
  Scope kinds;
  // The highest id is registered first, so the sorted result cannot come from the order of
  // registration.
  kinds += events.kinds.Register(2107, {.is_open = [&] { return is_late_open; }, .classify = 1});
  kinds += events.kinds.Register(2001, {.is_open = [] { return true; }, .classify = 1});
  kinds += events.kinds.Register(2050, {.is_open = [] { return false; }, .classify = 1});
  kinds += events.kinds.Register(2003, {.is_open = [] { return true; }, .classify = 2});
  kinds += events.kinds.Register(2004, {.classify = 1});  // Without a record, never open.
  EXPECT_EQ(events.OpenIds(1), (std::vector{2001, 2107}));
  EXPECT_EQ(events.OpenIds(2), (std::vector{2003}));
  // The registered check is asked again on each listing, so the event drops out without being
  // registered anew.
  is_late_open = false;
  EXPECT_EQ(events.OpenIds(1), (std::vector{2001}));
  kinds.Clear();
  EXPECT_TRUE(events.OpenIds(1).empty()) << "an event that leaves takes its kind along";
}

}  // namespace
}  // namespace corvanth
