/*
 * A newcomer's bot asks for all its info before each test, so the counters have a starting message
 * to compare with. The tests then raise kills directly on the server or send preview claims, and
 * read the latest message for the total. To show that nothing was sent, they clear the bot's
 * messages first and count afterwards.
 */
#include <gtest/gtest.h>

#include "practice/features/character/roles.h"
#include "practice/features/combat/combat.h"
#include "protocol/mainui.h"
#include "protocol/role.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

constexpr int kHare = 1001;

class PracticeHudCountersTest : public testing::Test {
 protected:
  void SetUp() override { bot_.Send(CSAllInfoReq{}); }

  Player& Me() { return *server_->FindPlayer(bot_.GetRole().role_id); }

  // Gives -1 when no message has come, which keeps silence apart from a reported total of 0.
  int64_t DroppedSoFar() {
    const auto info = bot_.Last<SCKillMonsterDropGoldBindInfo>();
    return info ? info->drop_gold_bind : -1;
  }

  std::unique_ptr<Server> server_ = StartPracticeServer();
  // Declared after the server because it is built from it, and so is also destroyed before it.
  PracticeBot bot_{*server_, "newcomer"};
};

TEST_F(PracticeHudCountersTest, KillsDropBoundGoldUntilTheAllowanceIsReachedAndNoMore) {
  ASSERT_EQ(DroppedSoFar(), 0) << "a new role is told that nothing has dropped yet";
  const int64_t bound_gold = Roles::Balance(Me(), Money::kBindGold);
  for (int kill = 0; kill < 2000; ++kill) {
    server_->Use<Combat>().monster_killed.Emit(Me(), MonsterKill{.monster_id = kHare, .level = 1});
  }
  bot_.Wait();
  EXPECT_EQ(DroppedSoFar(), 666);
  EXPECT_EQ(Roles::Balance(Me(), Money::kBindGold) - bound_gold, 666)
      << "the role is given just what the count says dropped";

  // With the old messages gone, one kill past the allowance must add none.
  bot_.Clear();
  server_->Use<Combat>().monster_killed.Emit(Me(), MonsterKill{.monster_id = kHare, .level = 1});
  bot_.Wait();
  EXPECT_EQ(bot_.Count<SCKillMonsterDropGoldBindInfo>(), 0);
}

TEST_F(PracticeHudCountersTest, AClaimedPreviewEntryIsMarkedOnceAndAnEntryOutOfRangeIsIgnored) {
  ASSERT_EQ(bot_.Last<SCModulePreviewRewardInfo>()->fetch_reward_flag, 0);
  bot_.Send(CSModulePreviewReq{.seq = 3});
  bot_.Send(CSModulePreviewReq{.seq = 3});
  // Entry 3 sets bit 3, 1 << 3 = 0b1000, and the repeated claim leaves it as it was.
  EXPECT_EQ(bot_.Last<SCModulePreviewRewardInfo>()->fetch_reward_flag, 0b1000);
  bot_.Clear();
  for (const int seq : {-1, 64}) bot_.Send(CSModulePreviewReq{.seq = seq});
  EXPECT_EQ(bot_.Count<SCModulePreviewRewardInfo>(), 0);
}

}  // namespace
}  // namespace corvanth::practice
