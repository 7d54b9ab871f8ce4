#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "practice/features/character/roles.h"
#include "practice/features/combat/combat.h"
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

// The client shows a hang-up rate for a minute after it heard one, so a hunting role hears its rate
// again within that minute, and no more often than every half minute however fast it kills.
TEST(PracticeOfflineRestTest, AHuntingRoleHearsItsRateWithinEveryMinute) {
  std::unique_ptr<Server> server = StartPracticeServer();
  PracticeBot bot(*server, "veteran");
  bot.Wait();
  Player& player = *server->FindPlayer(bot.GetRole().role_id);
  const auto rates_told = [&bot] {
    return std::ranges::count_if(bot.All<SCOfflineRestInfo>(), [](const SCOfflineRestInfo& info) {
      return info.notify_reson ==
                 static_cast<int>(Reason::OFFLINE_REST_INFO_NOTIFY_REASON_GET_EXP_CHANGE) &&
             info.get_exp_per_minute > 0;
    });
  };
  const auto kill_after = [&](double seconds) {
    bot.Wait(seconds);
    server->Use<Combat>().monster_killed.Emit(player, {.monster_id = 3});
    bot.Wait();
    return rates_told();
  };
  const auto at_entry = rates_told();
  EXPECT_EQ(kill_after(0), at_entry) << "the entry's own word is still fresh";
  EXPECT_EQ(kill_after(20), at_entry);
  EXPECT_EQ(kill_after(15), at_entry + 1);
  EXPECT_EQ(kill_after(5), at_entry + 1);
  EXPECT_EQ(kill_after(30), at_entry + 2);
}

}  // namespace
}  // namespace corvanth::practice
