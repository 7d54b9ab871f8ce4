/*
 * Fetches a reward through a bot's requests and counts its items in the player's bag on the
 * server, before, after the first fetch and after three more.
 */
#include <gmock/gmock.h>

#include "practice/features/bag.h"
#include "protocol/bizuo.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

// What the first level's reward holds.
constexpr int kRewardItems[] = {22000, 22011};

TEST(PracticeBiZuoTest, ALevelsRewardIsFetchedOnce) {
  const std::unique_ptr<Server> server = StartPracticeServer();
  PracticeBot bot(*server, "veteran");
  Player& me = *server->FindPlayer(bot.GetRole().role_id);
  const auto counts = [&] {
    std::vector<int64_t> held;
    for (const int item : kRewardItems) held.push_back(Bag::Count(me, item));
    return held;
  };
  const auto fetch = [&] {
    bot.Send(CSDailyWorkOperaReq{
        .opera_type = DAILY_WORK_OPERA_REQ_TYPE::DW_OPERA_REQ_TYPE_FETCH_REWARD, .level = 0});
  };
  const std::vector<int64_t> before = counts();
  fetch();
  const std::vector<int64_t> once = counts();
  // The first fetch must add some of each item, with no amount fixed here; the repeats are held to
  // exact equality, so a single extra item would fail.
  for (size_t i = 0; i < once.size(); ++i) EXPECT_GT(once[i], before[i]) << kRewardItems[i];
  for (int again = 0; again < 3; ++again) fetch();
  EXPECT_EQ(counts(), once);
}

}  // namespace
}  // namespace corvanth::practice
