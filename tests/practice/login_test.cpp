/*
 * Checks how an account gets a role into the world: a login connection creates and chooses roles,
 * and the choice hands out a key that a game connection presents with the role id. The steps build
 * on each other, so a role is created, then chosen, then entered. The fixture shares one server
 * and one login bot within a test, while entries come through game bots of their own.
 */
#include "protocol/login.h"
#include "protocol/connection.h"

#include "support/practice_bot.h"

namespace corvanth {
namespace {

using practice::Port;

class PracticeLoginTest : public testing::Test {
 protected:
  // Reads the acknowledgement without checking that there is one, so it relies on the server
  // answering refused creations too.
  SCCreateRoleAck Create(std::string account, std::string name, int prof = 1) {
    login_.Send(CSCreateRoleReq{.plat_name = account, .role_name = name, .prof = prof});
    return *login_.Last<SCCreateRoleAck>();
  }

  SCLoginAck Choose(std::string account, int64_t role_id) {
    login_.Send(CSRoleReq{{.plat_name = account}, role_id});
    return *login_.Last<SCLoginAck>();
  }

  // The game bot lives only for this call, so two tries in a row share the server but not a
  // connection.
  int Enter(int64_t role_id, const Secret& key) {
    PracticeBot game(*server_, Port::kGame);
    game.Send(CSUserEnterGSReq{.role_id = role_id, .key = key});
    return game.Last<SCUserEnterGSAck>()->result;
  }

  // Has to stay above login_, which is built from it: members are made in the order they are
  // declared and destroyed in reverse.
  std::unique_ptr<practice::Server> server_ = StartPracticeServer();
  PracticeBot login_{*server_, Port::kLogin};
};

// A realm merged from others lists the roles in the merged form, an empty list included.
TEST(PracticeMergedLoginTest, AMergedRealmListsRolesInTheMergedForm) {
  const auto server = StartPracticeServer({.merged_days_ago = 2});
  PracticeBot login(*server, Port::kLogin);
  login.Send(CSLoginReq{{.plat_name = "veteran"}});
  ASSERT_TRUE(login.Last<SCMergeRoleListAck>());
  EXPECT_FALSE(login.Last<SCRoleListAck>());
  EXPECT_EQ(login.Last<SCMergeRoleListAck>()->count, 1);
  ASSERT_EQ(login.Last<SCMergeRoleListAck>()->combine_role_list.size(), 1U);
  EXPECT_EQ(login.Last<SCMergeRoleListAck>()->combine_role_list[0].role_name, "Aldric");
  login.Send(CSLoginReq{{.plat_name = "newcomer"}});
  // The first list counted 1, so a 0 here also shows that a second list arrived.
  EXPECT_EQ(login.Last<SCMergeRoleListAck>()->count, 0);
}

TEST_F(PracticeLoginTest, ASessionKeyOpensItsOwnRoleOnce) {
  const int64_t mine = Create("me", "Mine").role_id;
  const int64_t yours = Create("you", "Yours").role_id;
  EXPECT_EQ(Choose("me", yours).result, LoginResult::kNoSuchRole);
  const Secret key = Choose("me", mine).key;
  // The failed tries come before the good one, so they also show that a wrong key or a wrong role
  // does not use up the real key.
  EXPECT_EQ(Enter(mine, Secret("guess")), EnterGameResult::kBadSession);
  EXPECT_EQ(Enter(yours, key), EnterGameResult::kBadSession);
  EXPECT_EQ(Enter(yours, {}), EnterGameResult::kBadSession);
  EXPECT_EQ(Enter(mine, key), EnterGameResult::kSuccess);
  // Same role and same key as the line above: the successful entry has spent the key.
  EXPECT_EQ(Enter(mine, key), EnterGameResult::kBadSession);
}

TEST_F(PracticeLoginTest, ARoleStillInTheWorldHasTheNewEntryTryAgainWithTheSameKey) {
  const int64_t mine = Create("me", "Mine").role_id;
  PracticeBot earlier(*server_, Port::kGame);
  earlier.Send(CSUserEnterGSReq{.role_id = mine, .key = Choose("me", mine).key});
  ASSERT_EQ(earlier.Last<SCUserEnterGSAck>()->result, EnterGameResult::kSuccess);

  const Secret key = Choose("me", mine).key;
  PracticeBot later(*server_, Port::kGame);
  later.Send(CSUserEnterGSReq{.role_id = mine, .key = key});
  EXPECT_EQ(later.Last<SCUserEnterGSAck>()->result, EnterGameResult::kStillOnline);
  // The earlier session is notified once and closed. The second try has to come after this wait,
  // or the role would still be in the world.
  earlier.Wait();
  EXPECT_EQ(earlier.Count<SCChangeThread>(), 1);
  EXPECT_FALSE(earlier.IsConnected());
  later.Send(CSUserEnterGSReq{.role_id = mine, .key = key});
  EXPECT_EQ(later.Last<SCUserEnterGSAck>()->result, EnterGameResult::kSuccess);
  EXPECT_EQ(server_->Players().size(), 1U);
}

TEST_F(PracticeLoginTest, CreationRefusesWhatAClientShouldNotAsk) {
  EXPECT_EQ(Create("kvb_7", "Unverified").result, CreateRoleResult::kRefused);
  EXPECT_EQ(Create("me", "Odd", 5).result, CreateRoleResult::kRefused);
  EXPECT_EQ(Create("me", "a\nb").result, CreateRoleResult::kBadName);
  // Three successes also show that the refusals above took up no role slot, since the limit is met
  // only by the fourth name.
  for (const char* name : {"One", "Two", "Three"}) EXPECT_EQ(Create("me", name).result, 0);
  EXPECT_EQ(Create("me", "Four").result, CreateRoleResult::kTooManyRoles);
}

}  // namespace
}  // namespace corvanth
