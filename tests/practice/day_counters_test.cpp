#include "practice/features/character/day_counters.h"

#include <gtest/gtest.h>

#include "practice/features/events/calendar.h"
#include "protocol/role.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

// Only the day's first entry is marked as such; the next day's first entry is marked again.
TEST(PracticeDayCountersTest, TheFirstEntryOfEachDayIsMarked) {
  std::unique_ptr<Server> server = StartPracticeServer();
  const auto flag = [&] {
    PracticeBot bot{*server, "newcomer"};
    bot.Send(CSAllInfoReq{});
    const auto login = bot.Last<SCRoleDayFirstLogin>();
    return login ? login->day_first_login_flag : -1;
  };
  EXPECT_EQ(flag(), 1);
  EXPECT_EQ(flag(), 0);
  PracticeBot other{*server, "passer-by"};
  server->RunGmCommand(*server->Players().front(), "setopenday",
                       std::to_string(server->Use<Calendar>().OpenDay() + 1));
  EXPECT_EQ(flag(), 1);
}

}  // namespace
}  // namespace corvanth::practice
