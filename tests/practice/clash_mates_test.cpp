/*
 * Asks a practice server who stands on a player's side, first on the clash ground and then in the
 * window shown before a match. Both tests work alike: a helper sends the request, waits, and
 * reduces the latest answer to names or ids, checking each entry as it goes. The lists are then
 * compared with the roles of the bots that the test itself brought in.
 */
#include <memory>

#include "practice/features/social/new_team.h"
#include "protocol/kuafu_3v3.h"
#include "protocol/new_team.h"
#include "protocol/scene.h"
#include "protocol/system.h"
#include "support/practice_bot.h"

namespace corvanth {
namespace {

constexpr std::string_view kClashScene = "5100";

// Asks for the mates of one bot and returns their names. An empty result is valid, so a missing
// answer is reported apart from it.
std::vector<std::string> MateNames(PracticeBot& bot) {
  bot.Send(CSMultiuserChallengeReqSideMemberPos{});
  bot.Wait();
  const std::optional<SCMultiuserChallengeTeamMemberPosList> list =
      bot.Last<SCMultiuserChallengeTeamMemberPosList>();
  std::vector<std::string> names;
  // Both arms give a vector by value, which the loop keeps alive; without an answer it simply
  // makes no turns.
  for (const TeamMemberPos& mate : list ? list->team_member_list : std::vector<TeamMemberPos>{}) {
    EXPECT_GT(mate.pos_x, 0) << mate.role_name << " stands somewhere on the ground";
    names.push_back(mate.role_name);
  }
  EXPECT_TRUE(list) << "the request always has an answer";
  return names;
}

TEST(ClashMatesTest, TheLocalMapFindsTheOtherFightersOnTheGroundAndNobodyAwayFromIt) {
  const std::unique_ptr<practice::Server> server = StartPracticeServer();
  PracticeBot ann(*server, "ann");
  PracticeBot bo(*server, "bo");
  PracticeBot cy(*server, "cy");
  EXPECT_THAT(MateNames(ann), testing::IsEmpty()) << "no match, no mates";

  // Both fighters must be on the ground before either asks, or the first would find nobody.
  for (PracticeBot* fighter : {&ann, &bo}) {
    fighter->Send(CSGMCommand{"toscene", std::string(kClashScene)});
    fighter->Wait(1);
  }
  EXPECT_THAT(MateNames(ann), testing::ElementsAre(bo.GetRole().role_name));
  EXPECT_THAT(MateNames(bo), testing::ElementsAre(ann.GetRole().role_name));
  EXPECT_THAT(MateNames(cy), testing::IsEmpty()) << "one who stayed in town is nobody's mate";
}

// Before matching, the side that the match window lists is the player and the player's team.
TEST(ClashMatesTest, TheOwnSideBeforeMatchingIsThePlayerAndTheTeam) {
  const std::unique_ptr<practice::Server> server = StartPracticeServer();
  PracticeBot ann(*server, "ann");
  // Returns the ids in the order of the answer, as the last check needs the player in front.
  const auto side = [&ann] {
    ann.Send(CSCrossMultiuserChallengeGetBaseSelfSideInfo{});
    ann.Wait();
    const std::optional<SCCrossMultiuserChallengeBaseSelfSideInfo> answer =
        ann.Last<SCCrossMultiuserChallengeBaseSelfSideInfo>();
    std::vector<int64_t> ids;
    for (const CrossMultiuserMate& mate :
         answer ? answer->user_list : std::vector<CrossMultiuserMate>{}) {
      EXPECT_FALSE(mate.user_name.empty());
      EXPECT_GT(mate.level, 0);
      ids.push_back(mate.uid);
    }
    return ids;
  };
  // With no team yet, the side is the player alone.
  EXPECT_THAT(side(), testing::ElementsAre(ann.GetRole().role_id));

  ann.Send(CSAutoHaveTeam{0, 3, 1});
  // One second past the fill time, so that the empty places have been taken before the side is
  // asked for again.
  ann.Wait(practice::NewTeam::kFillSeconds + 1);
  const std::vector<int64_t> team = side();
  ASSERT_EQ(team.size(), 3U) << "two stand-ins joined";
  EXPECT_EQ(team.front(), ann.GetRole().role_id);
}

}  // namespace
}  // namespace corvanth
