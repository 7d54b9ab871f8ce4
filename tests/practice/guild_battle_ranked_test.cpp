#include <gtest/gtest.h>

#include "protocol/guild_battle.h"
#include "protocol/scene_exit.h"
#include "protocol/system.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

// Battle after battle the player's guild changes side, and on side 1 it loses: both sides and both
// endings of the battle come to a player who plays it twice.
TEST(PracticeGuildBattleRankedTest, TheSecondBattleIsFoughtOnTheOtherSideAndLost) {
  std::unique_ptr<Server> server = StartPracticeServer();
  PracticeBot bot(*server, "veteran");
  struct Round {
    int side;
    int winner_side;
  };
  for (const Round round : {Round{0, 0}, Round{1, 0}, Round{0, 0}}) {
    bot.Clear();
    bot.Send(CSGMCommand{"guildbattle", "enter"});
    bot.Wait(1);
    ASSERT_TRUE(bot.Last<SCGuildBattleSceneUserInfo>());
    EXPECT_EQ(bot.Last<SCGuildBattleSceneUserInfo>()->role_info_list.side, round.side);
    bot.Wait(10);
    bot.Send(CSGMCommand{"guildbattle", "end"});
    const auto global = bot.Last<SCGuildBattleSceneGlobalInfo>();
    ASSERT_TRUE(global);
    EXPECT_EQ(global->winner_side, round.winner_side);
    bot.Send(CSLeaveFB{});
    bot.Wait(1);
  }
}

}  // namespace
}  // namespace corvanth::practice
