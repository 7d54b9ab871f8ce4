/*
 * Makes thirty draws in three timed rounds and uses the rounds' start times to tell which draws
 * the history kept.
 */
#include <vector>

#include "practice/features/character/roles.h"
#include "protocol/chinese_zodiac.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

constexpr size_t kDrawsKept = 20;

// However many draws a role makes, the history it is sent keeps only the newest, newest first.
TEST(ZodiacDrawsTest, TheDrawHistoryKeepsOnlyTheNewest) {
  std::unique_ptr<Server> server = StartPracticeServer();
  PracticeBot bot(*server, "ann");
  Player& player = *server->FindPlayer(bot.GetRole().role_id);
  server->Use<Roles>().Give(player, Money::kGold, 30'000);
  std::vector<int64_t> times;
  for (int k = 0; k < 3; ++k) {
    // Draw times are compared in whole seconds, so the rounds are set two seconds apart to keep
    // their stamps distinct.
    bot.Wait(2);
    times.push_back(static_cast<int64_t>(server->Now()));
    bot.Send(CSChineseZodiacChouJiangOpera{CHINESE_ZODIAC_CHOUJIANG_TYPE_TEN});
  }
  // Stops here if a round was not paid for, because fewer than thirty draws would make the checks
  // on the history meaningless.
  ASSERT_EQ(Roles::Balance(player, Money::kGold), 3'000) << "three ten-draws were paid for";
  const std::vector<ZodiacDrawRecord> history =
      bot.Last<SCChineseZodiacChouJiangRecordInfo>()->record_info_list;
  ASSERT_EQ(history.size(), kDrawsKept);
  // Newest first, the front belongs to the third round and the back to the second: 30 draws less
  // the 10 oldest leave 20.
  EXPECT_GE(history.front().timestamp, times[2]);
  EXPECT_GE(history.back().timestamp, times[1]);
  EXPECT_LT(history.back().timestamp, times[2]) << "the first ten went, the last twenty stayed";
  bot.Send(CSChineseZodiacChouJiangOpera{CHINESE_ZODIAC_CHOUJIANG_TYPE_GET_RECORD});
  EXPECT_EQ(bot.Last<SCChineseZodiacChouJiangRecordInfo>()->record_info_list.size(), kDrawsKept);
}

}  // namespace
}  // namespace corvanth::practice
