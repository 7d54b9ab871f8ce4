/*
 * Checks the rank face without its page: a request by kind and type goes out as a message, and a
 * pushed answer comes back as numbered lines, first to a listener and then through Lines.
 */
#include "features/social/rank/rank_api.h"
#include "protocol/kuafu_1v1.h"
#include "protocol/rank.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

constexpr RankKey kCrossScores{RankKind::Cross,
                               CROSS_PERSON_RANK_TYPE::CROSS_PERSON_RANK_TYPE_1V1_SCORE};
constexpr RankKey kUnanswered{RankKind::Person, 1};

TEST_F(ClientTest, ARankListIsAskedAndReadThroughTheFaceByKindAndType) {
  int heard = 0;
  const Token listener = RankApi::OnList(kCrossScores, [&] { ++heard; });
  RankApi::AskList(kCrossScores);
  ASSERT_TRUE(Sent().Last<CSCrossGetPersonRankList>());
  EXPECT_EQ(Sent().Last<CSCrossGetPersonRankList>()->rank_type, kCrossScores.type);

  // The message is of the right sort but its type is one too high, so the listener for
  // kCrossScores stays silent.
  Push(SCGetCrossPersonRankListAck{.rank_type = kCrossScores.type + 1, .rank_list = {{}}});
  EXPECT_EQ(heard, 0) << "another type's list";
  // The second row has neither id nor name, yet it counts as a line and takes place 2.
  Push(SCGetCrossPersonRankListAck{.rank_type = kCrossScores.type,
                                   .rank_list = {{.user_id = 5, .user_name = "Ash"}, {}}});
  EXPECT_EQ(heard, 1);
  const std::vector<RankLine> lines = RankApi::Lines(kCrossScores);
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(lines[0].place, 1);
  EXPECT_EQ(lines[0].user_name, "Ash");
  EXPECT_EQ(lines[1].place, 2);
}

TEST_F(ClientTest, AKindThatNobodyKeepsGivesNoListAndNoPlace) {
  // Clearing first lets the count of 0 speak for this request alone.
  Sent().Clear();
  RankApi::AskList(kUnanswered);
  EXPECT_EQ(Sent().Count<CSCrossGetPersonRankList>(), 0);
  EXPECT_TRUE(RankApi::Lines(kUnanswered).empty());
  EXPECT_EQ(RankApi::MyPlace(kUnanswered), std::nullopt);
}

}  // namespace
}  // namespace corvanth
