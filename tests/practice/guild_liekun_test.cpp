#include "practice/features/combat/combat.h"
#include "practice/features/events/activities.h"
#include "practice/features/social/guild/guild.h"
#include "practice/features/world/world.h"
#include "protocol/activity_type.h"
#include "protocol/guild.h"
#include "protocol/guild_activity.h"
#include "protocol/system.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

constexpr int kGround = 6170;  // Zone 1's.
constexpr int kSecondBoss = 33105;

// The veteran leads Lotus, which has earned the main zone; another role stands in no guild.
class PracticeGuildLieKunTest : public testing::Test {
 protected:
  int64_t Id(const PracticeBot& bot) { return bot.GetRole().role_id; }
  Player& Me(const PracticeBot& bot) { return *server_->FindPlayer(Id(bot)); }
  void Enter(PracticeBot& bot) { bot.Send(CSGMCommand{"liekun", "enter"}); }

  std::unique_ptr<Server> server_ = StartPracticeServer();
  PracticeBot veteran_{*server_, "veteran"};
};

// The counts are the other servers' hunters and those on the ground here; whatever guild the
// request names, the sender's own decides the main zone.
TEST_F(PracticeGuildLieKunTest, HeadCountsIncludeTheGroundAndOnlyAnEarnedGuildEntersTheMainZone) {
  PracticeBot plain(*server_, "plain");
  const CSCrossLieKunFBReq ask{.type = CROSS_LIEKUNFB_REQ_TYPE::LIEKUNFB_TYPE_GET_PLAYER_INFO,
                               .param2 = Guild::kVeteranGuild};
  plain.Send(ask);
  const auto before = plain.Last<SCCrossLieKunFBPlayerInfo>();
  ASSERT_TRUE(before);
  EXPECT_EQ(before->is_enter_main_zone, 0);
  ASSERT_EQ(before->role_num.size(), 5U);

  Enter(plain);
  EXPECT_EQ(World::PlaceOf(Me(plain)).SceneId(), kGround);
  veteran_.Send(ask);
  const auto after = veteran_.Last<SCCrossLieKunFBPlayerInfo>();
  ASSERT_TRUE(after);
  EXPECT_EQ(after->is_enter_main_zone, 1);
  EXPECT_EQ(after->role_num[1], before->role_num[1] + 1);
  EXPECT_EQ(after->role_num[0], before->role_num[0]);
}

// The killer's guild holds the boss until it returns, and its members are told where it fell.
TEST_F(PracticeGuildLieKunTest, AFallenBossGoesToTheKillersGuildWhichIsToldWhereItFell) {
  Enter(veteran_);
  const auto arrived = veteran_.Last<SCCrossLieKunFBSceneInfo>();
  ASSERT_TRUE(arrived);
  EXPECT_EQ(arrived->zone, 1);
  ASSERT_EQ(arrived->boss_id.size(), 5U);
  EXPECT_EQ(arrived->boss_id[1], kSecondBoss);
  EXPECT_EQ(arrived->is_main_live_flag, 1);

  veteran_.Clear();
  server_->Use<Combat>().monster_killed.Emit(Me(veteran_),
                                             MonsterKill{kSecondBoss, 535, {35, 125}});
  veteran_.Wait();
  const auto held = veteran_.Last<SCCrossLieKunFBSceneInfo>();
  ASSERT_TRUE(held);
  EXPECT_EQ(held->guild_id[1], Guild::kVeteranGuild);
  EXPECT_GT(held->boss_next_flush_timestamp[1], 0);
  EXPECT_EQ(held->boss_next_flush_timestamp[0], 0);
  EXPECT_EQ(held->is_main_live_flag, 1);
  const auto notice = veteran_.Last<SCCrossLieKunFBGuildMsgInfo>();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->boss_type, 1);
  EXPECT_EQ(notice->pos_x, 35);

  // A monster of the open world is nobody's.
  veteran_.Clear();
  server_->Use<Combat>().monster_killed.Emit(Me(veteran_), MonsterKill{1001, 1, {3, 3}});
  veteran_.Wait();
  EXPECT_FALSE(veteran_.Last<SCCrossLieKunFBGuildMsgInfo>());
}

TEST_F(PracticeGuildLieKunTest, TheConsoleOpensTheHunt) {
  veteran_.Send(CSGMCommand{"liekun", "open"});
  EXPECT_TRUE(server_->Use<Activities>().IsOpen(ACTIVITY_TYPE::KF_LIEKUN));
  veteran_.Send(CSGMCommand{"liekun", "close"});
  EXPECT_FALSE(server_->Use<Activities>().IsOpen(ACTIVITY_TYPE::KF_LIEKUN));
}

}  // namespace
}  // namespace corvanth::practice
