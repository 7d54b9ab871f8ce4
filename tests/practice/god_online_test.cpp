/*
 * Runs the godonline command for one bot and checks which ranked player, and which place, the
 * resulting notice names.
 */
#include <memory>

#include "protocol/god_online.h"
#include "support/practice_bot.h"

namespace corvanth {
namespace {

TEST(GodOnlineServerTest, TheLeaderOfThePowerRankingIsNamedByGmAndNobodyElsesEntryTellsOfIt) {
  const std::unique_ptr<practice::Server> server = StartPracticeServer();
  PracticeBot ann(*server, "ann");
  // Ann is raised before bo logs in, so that bo's entry is the one she must hear nothing about.
  server->FindPlayer(ann.GetRole().role_id)->role.level = 150;
  PracticeBot bo(*server, "bo");
  ann.Wait();
  EXPECT_EQ(ann.Count<SCCapabilityRankTopInfo>(), 0) << "a weak role's entry is no news";
  ASSERT_TRUE(server->RunGmCommand(*server->FindPlayer(ann.GetRole().role_id), "godonline", ""));
  ann.Wait();
  const std::optional<SCCapabilityRankTopInfo> notice = ann.Last<SCCapabilityRankTopInfo>();
  ASSERT_TRUE(notice);
  EXPECT_GT(notice->user_id, 0);
  // The notice has to name somebody in the ranking, not the bot that came in last.
  EXPECT_NE(notice->user_id, bo.GetRole().role_id);
  EXPECT_EQ(notice->rank, 1);

  // A place of the ranking names the player there, with that place for the badge.
  ASSERT_TRUE(server->RunGmCommand(*server->FindPlayer(ann.GetRole().role_id), "godonline", "3"));
  ann.Wait();
  const std::optional<SCCapabilityRankTopInfo> third = ann.Last<SCCapabilityRankTopInfo>();
  ASSERT_TRUE(third);
  EXPECT_EQ(third->rank, 3);
  EXPECT_GT(third->user_id, 0);
  // Third place has to belong to another player than first place.
  EXPECT_NE(third->user_id, notice->user_id);
}

}  // namespace
}  // namespace corvanth
