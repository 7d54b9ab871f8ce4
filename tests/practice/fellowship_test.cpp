#include "practice/features/social/society.h"
#include "protocol/fight.h"
#include "protocol/society.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

constexpr int kFellowship = EFFECT_CLIENT_TYPE::ECT_TEAM_INTIMACY_MIN;

// A friend of some closeness in the team lends the fellowship buff, without a count-down, for as
// long as they team; a friend not yet close lends nothing.
TEST(FellowshipTest, ACloseFriendInTheTeamLendsABuffUntilTheTeamParts) {
  const std::unique_ptr<Server> server = StartPracticeServer();
  PracticeBot bo(*server, "bo");
  const int64_t bo_id = bo.GetRole().role_id;
  Society& society = server->Use<Society>();

  bo.Send(CSInviteUser{.role_id = Society::kPenFriendId});
  bo.Wait();
  EXPECT_FALSE(bo.Last<SCEffectInfo>());
  bo.Send(CSExitTeam{});
  bo.Wait();
  EXPECT_FALSE(bo.Last<SCEffectRemove>()) << "nothing was lent, so nothing ends";

  society.SetIntimacy(bo_id, Society::kPenFriendId, 10);
  bo.Send(CSInviteUser{.role_id = Society::kPenFriendId});
  bo.Wait();
  const std::optional<SCEffectInfo> lent = bo.Last<SCEffectInfo>();
  ASSERT_TRUE(lent);
  EXPECT_EQ(lent->effect.client_effect_type, kFellowship);
  EXPECT_EQ(lent->effect.param_list.front(), 0) << "it has no duration";

  bo.Send(CSExitTeam{});
  bo.Wait();
  ASSERT_TRUE(bo.Last<SCEffectRemove>());
  EXPECT_EQ(bo.Last<SCEffectRemove>()->effect_key, lent->effect.unique_key);
}

}  // namespace
}  // namespace corvanth::practice
