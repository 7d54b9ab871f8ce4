#include <memory>

#include "protocol/scene.h"
#include "protocol/system.h"
#include "support/practice_bot.h"

namespace corvanth {
namespace {

constexpr std::string_view kClashScene = "5100";

std::vector<std::string> MateNames(PracticeBot& bot) {
  bot.Send(CSMultiuserChallengeReqSideMemberPos{});
  bot.Wait();
  const std::optional<SCMultiuserChallengeTeamMemberPosList> list =
      bot.Last<SCMultiuserChallengeTeamMemberPosList>();
  std::vector<std::string> names;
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

  for (PracticeBot* fighter : {&ann, &bo}) {
    fighter->Send(CSGMCommand{"toscene", std::string(kClashScene)});
    fighter->Wait(1);
  }
  EXPECT_THAT(MateNames(ann), testing::ElementsAre(bo.GetRole().role_name));
  EXPECT_THAT(MateNames(bo), testing::ElementsAre(ann.GetRole().role_name));
  EXPECT_THAT(MateNames(cy), testing::IsEmpty()) << "one who stayed in town is nobody's mate";
}

}  // namespace
}  // namespace corvanth
