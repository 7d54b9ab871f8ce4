#include <gtest/gtest.h>

#include "protocol/mess_battle.h"
#include "protocol/scene_exit.h"
#include "protocol/system.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

// The field keeps one clock: a player back in its second turn joins that turn, and the first,
// missed, earned nothing.
TEST(PracticeLuanDouBattleTest, ATurnMissedEarnsNothing) {
  std::unique_ptr<Server> server = StartPracticeServer();
  PracticeBot bot(*server, "veteran");
  bot.Send(CSGMCommand{"activityopen", "3088"});
  bot.Send(CSMessBattleEnterReq{});
  bot.Wait(1);
  ASSERT_TRUE(bot.Last<SCMessBattleRoleInfo>());
  EXPECT_EQ(bot.Last<SCMessBattleRoleInfo>()->turn, 1);
  bot.Send(CSLeaveFB{});
  bot.Wait(45);
  bot.Clear();
  bot.Send(CSMessBattleEnterReq{});
  bot.Wait(1);
  ASSERT_TRUE(bot.Last<SCMessBattleRoleInfo>());
  EXPECT_EQ(bot.Last<SCMessBattleRoleInfo>()->turn, 2);
  bot.Send(CSGMCommand{"luandou", "deal"});
  const auto reward = bot.Last<SCMessBattleReward>();
  ASSERT_TRUE(reward);
  ASSERT_EQ(reward->item_id_list.size(), 2U);
  EXPECT_LT(reward->item_id_list[0], 0);
  EXPECT_GE(reward->item_id_list[1], 0);
}

}  // namespace
}  // namespace corvanth::practice
