#include <gmock/gmock.h>

#include "protocol/prof_change.h"
#include "protocol/role.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

// A change of profession tells the role the new profession's health along with the result.
TEST(PracticeIdentityTest, AChangeOfProfessionSendsTheNewProfessionWithItsHealth) {
  const std::unique_ptr<Server> server = StartPracticeServer();
  PracticeBot bot(*server, "veteran");
  bot.Send(CSAllInfoReq{});
  const int prof = bot.GetRole().prof;
  const int base_prof = prof % 10;
  const int new_prof = prof - base_prof + (base_prof == 1 ? 2 : 1);

  bot.Send(CSChangeProfReq{new_prof, bot.GetRole().sex});
  const std::optional<SCRoleChangeProf> change = bot.Last<SCRoleChangeProf>();
  ASSERT_TRUE(change.has_value());
  EXPECT_EQ(change->obj_id, bot.Last<SCChangeProfResult>()->obj_id);
  EXPECT_EQ(change->prof, new_prof);
  EXPECT_GT(change->max_hp, 0);
}

}  // namespace
}  // namespace corvanth::practice
