#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "practice/features/character/roles.h"
#include "protocol/offline_rest.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

using Reason = OFFLINE_REST_INFO_NOTIFY_REASON;

// A newcomer away for two hours comes back to experience that is really its own: the summary's
// levels are the ones it holds, and its new level's rate reached it as a change of rate.
TEST(PracticeOfflineRestTest, AnAbsenceGainsRealExperienceAndANewLevelNamesItsRate) {
  constexpr int kAwaySeconds = 7200;
  std::unique_ptr<Server> server = StartPracticeServer();
  std::optional<PracticeBot> bot(std::in_place, *server, "rester");
  const int start_level = bot->GetRole().level;
  ASSERT_TRUE(server->RunGmCommand(*server->FindPlayer(bot->GetRole().role_id), "restaway",
                                   std::to_string(kAwaySeconds)));
  bot.reset();
  PracticeBot back(*server, "rester");
  back.Wait();
  std::optional<SCOfflineRestInfo> login;
  std::optional<SCOfflineRestInfo> rate_change;
  for (const SCOfflineRestInfo& info : back.All<SCOfflineRestInfo>()) {
    if (info.notify_reson == static_cast<int>(Reason::OFFLINE_REST_INFO_NOTIFY_REASON_LOGIN))
      login = info;
    if (info.notify_reson ==
        static_cast<int>(Reason::OFFLINE_REST_INFO_NOTIFY_REASON_GET_EXP_CHANGE))
      rate_change = info;
  }
  ASSERT_TRUE(login);
  EXPECT_EQ(login->pass_offline_rest_time, kAwaySeconds);
  EXPECT_EQ(login->add_exp, kAwaySeconds / 60 * (69 * start_level / 2));  // The rate it left at.
  EXPECT_EQ(login->old_level, start_level);
  EXPECT_GT(login->new_level, start_level);
  EXPECT_EQ(login->new_level, back.GetRole().level);
  ASSERT_TRUE(rate_change) << "the new level's rate was not told";
  EXPECT_EQ(rate_change->get_exp_per_minute, 69 * login->new_level / 2);
  EXPECT_EQ(login->get_exp_per_minute, rate_change->get_exp_per_minute);
}

}  // namespace
}  // namespace corvanth::practice
