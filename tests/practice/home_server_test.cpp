#include <algorithm>
#include <memory>

#include "protocol/kuafu_1v1.h"
#include "protocol/kuafu_3v3.h"
#include "protocol/rank.h"
#include "support/practice_bot.h"

namespace corvanth {
namespace {

constexpr int kPracticeServer = 1;  // The practice server's one entry in its server list.

// A cross-server list tells each player's home server: the player's own is the practice
// server, never an unset 0.
TEST(HomeServerTest, TheCrossListsGiveThePlayerTheNumberOfItsOwnServer) {
  const std::unique_ptr<practice::Server> server = StartPracticeServer();
  PracticeBot ann(*server, "ann");
  const int64_t own = ann.GetRole().role_id;

  ann.Send(CSCrossGetPersonRankList{.rank_type =
                                        CROSS_PERSON_RANK_TYPE::CROSS_PERSON_RANK_TYPE_1V1_SCORE});
  ann.Wait();
  const std::optional<SCGetCrossPersonRankListAck> rank = ann.Last<SCGetCrossPersonRankListAck>();
  ASSERT_TRUE(rank);
  const auto mine = std::ranges::find(rank->rank_list, own, &CrossPersonRankItem::user_id);
  ASSERT_NE(mine, rank->rank_list.end()) << "the player stands in the duel's ranking";
  EXPECT_EQ(mine->server_id, kPracticeServer);

  ann.Send(CSCrossMultiuserChallengeGetBaseSelfSideInfo{});
  ann.Wait();
  const std::optional<SCCrossMultiuserChallengeBaseSelfSideInfo> side =
      ann.Last<SCCrossMultiuserChallengeBaseSelfSideInfo>();
  ASSERT_TRUE(side);
  ASSERT_FALSE(side->user_list.empty());
  EXPECT_EQ(side->user_list.front().uid, own);
  EXPECT_EQ(side->user_list.front().server_id, kPracticeServer);
}

}  // namespace
}  // namespace corvanth
