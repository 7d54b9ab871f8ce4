/*
 * Plays the guild's scenes against a practice server: the realm of waves and its guard, a ground
 * of platforms and traps, and the quiz court. Bots send the client's requests; the tests then read
 * the role's scene from the server's own state and the news from the messages the bot has
 * received. Each test gets a fresh server and veteran from the fixture, so an opened realm or a
 * taken chest carries from step to step within one test but not into the next.
 */
#include <gmock/gmock.h>

#include "practice/features/social/guild/guild.h"
#include "practice/features/world/harvest.h"
#include "practice/features/world/place.h"
#include "practice/features/world/world.h"
#include "protocol/activity.h"
#include "protocol/guild.h"
#include "protocol/guild_activity.h"
#include "protocol/guild_answer.h"
#include "protocol/scene.h"
#include "protocol/system.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

constexpr int kRealmScene = 7005;
constexpr int kGroundScene = 1403;
constexpr int kQuizScene = 1402;
constexpr int kQuizGather = 128;

// The veteran leads Lotus; the realm is shut until the leader or the console opens it.
class PracticeGuildRealmTest : public testing::Test {
 protected:
  int64_t Id(const PracticeBot& bot) { return bot.GetRole().role_id; }
  // The bot's role must be known to the server, since the pointer is dereferenced at once.
  Player& Me(const PracticeBot& bot) { return *server_->FindPlayer(Id(bot)); }
  int SceneOf(const PracticeBot& bot) { return World::PlaceOf(Me(bot)).SceneId(); }

  // The application has to come before the veteran's answer, which names the applicant by role id;
  // count matches the single id in the list. The closing wait lets the bot receive what the
  // veteran's request pushed to it.
  void JoinLotus(PracticeBot& bot) {
    bot.Send(CSApplyForJoinGuild{Guild::kVeteranGuild});
    veteran_.Send(CSApplyForJoinGuildAck{.result = 0, .count = 1, .list = {Id(bot)}});
    bot.Wait();
  }

  // Declared before the veteran, who is built on it and is destroyed first.
  std::unique_ptr<Server> server_ = StartPracticeServer();
  PracticeBot veteran_{*server_, "veteran"};
};

TEST_F(PracticeGuildRealmTest, OnlyAnOfficerOpensTheRealmAndOnlyAnOpenRealmIsEntered) {
  PracticeBot plain(*server_, "plain");
  JoinLotus(plain);
  // The realm is still shut, so membership alone does not let the role in.
  plain.Send(CSGuildFbEnterReq{});
  EXPECT_NE(SceneOf(plain), kRealmScene);
  // The start request is judged by its effect: had a plain member opened the realm, the entry that
  // follows would succeed.
  plain.Send(CSGuildFbStartReq{});
  plain.Send(CSGuildFbEnterReq{});
  EXPECT_NE(SceneOf(plain), kRealmScene);

  veteran_.Send(CSGuildFbStartReq{});
  plain.Wait();
  // Drops what the opening pushed, so that the info read below can come only from the entry.
  plain.Clear();
  plain.Send(CSGuildFbEnterReq{});
  EXPECT_EQ(SceneOf(plain), kRealmScene);
  ASSERT_TRUE(plain.Last<SCGuildFBInfo>());
  // An early entrant finds the realm waiting, with the time of the next wave already set.
  EXPECT_EQ(plain.Last<SCGuildFBInfo>()->notify_reason, GuildFbNotifyReason::WAIT);
  EXPECT_GT(plain.Last<SCGuildFBInfo>()->next_wave_time, 0);
}

TEST_F(PracticeGuildRealmTest, AWaveStandsAfterTheWaitSendsTheGuardsPlaceAndTheEndPassesTheGuild) {
  PracticeBot plain(*server_, "plain");
  JoinLotus(plain);
  // With an empty argument the console command opens the realm, with no start request from the
  // leader.
  veteran_.Send(CSGMCommand{"guildfb", ""});
  veteran_.Send(CSGuildFbEnterReq{});
  EXPECT_FALSE(veteran_.Last<SCGuildFBGuardPos>());
  veteran_.Wait(6);
  ASSERT_TRUE(veteran_.Last<SCGuildFBGuardPos>());
  EXPECT_EQ(veteran_.Last<SCGuildFBInfo>()->notify_reason, GuildFbNotifyReason::UPDATE);
  EXPECT_GT(veteran_.Last<SCGuildFBInfo>()->wave_enemy_count, 0);
  // Asking sends the place again: one message came with the wave and one answers this request,
  // which makes two.
  veteran_.Send(CSGetGuildFBGuardPos{});
  EXPECT_EQ(veteran_.Count<SCGuildFBGuardPos>(), 2);

  veteran_.Send(CSGMCommand{"guildfb", "finish"});
  EXPECT_EQ(veteran_.Last<SCGuildFBInfo>()->is_finish, 1);
  EXPECT_EQ(veteran_.Last<SCGuildFBInfo>()->is_pass, 1);
  // This member never entered the realm, yet the news of the pass reaches it.
  plain.Wait();
  ASSERT_TRUE(plain.Last<SCGuildFBPassInfo>());
  EXPECT_EQ(plain.Last<SCGuildFBPassInfo>()->is_pass, 1);
  // After this wait the role has been put out, and a finished realm does not take it back.
  veteran_.Wait(11);
  EXPECT_NE(SceneOf(veteran_), kRealmScene);
  veteran_.Send(CSGuildFbEnterReq{});
  EXPECT_NE(SceneOf(veteran_), kRealmScene);
}

TEST_F(PracticeGuildRealmTest, APlatformMovesTheRevivePointAndOpensItsChestOnce) {
  veteran_.Send(CSJiuSheDaoFBEnterReq{});
  EXPECT_EQ(SceneOf(veteran_), kGroundScene);
  ASSERT_TRUE(veteran_.Last<SCJiuSheDaoFBInfo>());
  const SCJiuSheDaoFBInfo first = *veteran_.Last<SCJiuSheDaoFBInfo>();
  EXPECT_EQ(first.has_taken_box, 0);
  EXPECT_FALSE(first.live_pos.empty());

  // Reports a platform as reached; the outcome shows only in the info that comes back.
  const auto reach = [this](int platform) {
    veteran_.Send(CSJiuSheDaoFBHandler{
        .request_reason = JIUSHEDAOFB_REQUESET_REASON::REQUESET_REASON_BEEN_PLATFORM,
        .platform = platform});
  };
  reach(1);
  EXPECT_EQ(veteran_.Last<SCJiuSheDaoFBInfo>()->has_taken_box, 1);
  EXPECT_EQ(veteran_.Last<SCJiuSheDaoFBInfo>()->brith_pos, (TilePos{155, 85}));
  reach(1);
  EXPECT_EQ(veteran_.Last<SCJiuSheDaoFBInfo>()->has_taken_box, 1);
  // Counted after the valid reports, so that the two platform numbers that do not exist, 99 and
  // -1, must add no info at all.
  const int infos = veteran_.Count<SCJiuSheDaoFBInfo>();
  reach(99);
  reach(-1);
  EXPECT_EQ(veteran_.Count<SCJiuSheDaoFBInfo>(), infos);
}

// A trap is told as a fall of the role's own object, with the splash to play, before the role
// goes back to its revive point.
TEST_F(PracticeGuildRealmTest, AFallInATrapIsToldWithTheFallenObjectBeforeTheRoleGoesBack) {
  veteran_.Send(CSJiuSheDaoFBEnterReq{});
  ASSERT_EQ(SceneOf(veteran_), kGroundScene);
  // The fall names the object in the scene, not the role id, so the object's id is kept for the
  // comparison.
  const int me = World::ObjectOf(Me(veteran_)).obj_id;
  // Without this the info sent on entry would be counted too, and there would be more than the two
  // expected.
  veteran_.Clear();
  veteran_.Send(
      CSJiuSheDaoFBHandler{.request_reason = JIUSHEDAOFB_REQUESET_REASON::REQUESET_REASON_DEAD});
  const std::vector<SCJiuSheDaoFBInfo> told = veteran_.All<SCJiuSheDaoFBInfo>();
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0].notify_reason, 7);
  EXPECT_EQ(told[0].dead_role_obj_id, me);
  EXPECT_NE(told[0].effect_id, 0);
  EXPECT_NE(told[1].notify_reason, 7);
  EXPECT_EQ(SceneOf(veteran_), kGroundScene);
}

TEST_F(PracticeGuildRealmTest, TheQuizTakesTheMemberToItsCourtWhoseTableIsGatheredOnce) {
  veteran_.Send(CSGuildQuestionEnterReq{});
  EXPECT_EQ(SceneOf(veteran_), kQuizScene);
  EXPECT_EQ(veteran_.Last<SCGuildQuestionPlayerInfo>()->is_gather, 0);
  // Raising the signal directly spares the test from walking to the table and gathering there. The
  // bot asked for nothing, so it must wait for the news.
  server_->Use<Harvest>().gathered.Emit(Me(veteran_), kQuizGather);
  veteran_.Wait();
  EXPECT_EQ(veteran_.Last<SCGuildQuestionPlayerInfo>()->is_gather, 1);
}

}  // namespace
}  // namespace corvanth::practice
