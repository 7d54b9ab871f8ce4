#include <gmock/gmock.h>

#include "practice/features/bag.h"
#include "practice/features/guild.h"
#include "protocol/guild.h"
#include "protocol/guild_activity.h"
#include "protocol/scene_view.h"
#include "protocol/system.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

constexpr int kWood = 22000;

// The veteran leads Lotus, whose first two bosses have fallen and whose bonfire it finds lit.
class PracticeGuildActivityTest : public testing::Test {
 protected:
  Guild& Guilds() { return server_->Use<Guild>(); }
  GuildRecord& Lotus() { return *Guilds().Find(Guild::kVeteranGuild); }
  int64_t Id(const PracticeBot& bot) { return bot.GetRole().role_id; }
  Player& Me(const PracticeBot& bot) { return *server_->FindPlayer(Id(bot)); }

  void JoinLotus(PracticeBot& bot) {
    bot.Send(CSApplyForJoinGuild{Guild::kVeteranGuild});
    veteran_.Send(CSApplyForJoinGuildAck{.result = 0, .count = 1, .list = {Id(bot)}});
  }
  void PutOutTheFire() { veteran_.Send(CSGMCommand{"guildbonfire", "out"}); }

  std::unique_ptr<Server> server_ = StartPracticeServer();
  PracticeBot veteran_{*server_, "veteran"};
};

TEST_F(PracticeGuildActivityTest, OnlyAnOfficerLightsTheBonfireAndItCostsTheGuildsFunds) {
  PracticeBot plain(*server_, "plain");
  JoinLotus(plain);
  PutOutTheFire();
  Lotus().money = 50'000;
  plain.Wait();
  plain.Clear();
  plain.Send(CSGuildBonfireStartReq{});
  EXPECT_EQ(Lotus().money, 50'000);
  EXPECT_FALSE(plain.Last<SCGuildBonfireStatus>());

  veteran_.Send(CSGuildBonfireStartReq{});
  EXPECT_EQ(Lotus().money, 30'000);
  plain.Wait();
  ASSERT_TRUE(plain.Last<SCGuildBonfireStatus>());
  EXPECT_EQ(plain.Last<SCGuildBonfireStatus>()->open_times, 1);
  EXPECT_GT(plain.Last<SCGuildBonfireStatus>()->finish_timestamp, 0);
  // Once a day.
  veteran_.Send(CSGuildBonfireStartReq{});
  EXPECT_EQ(Lotus().money, 30'000);
}

TEST_F(PracticeGuildActivityTest, WoodRaisesTheVigourUpToItsHighestAndIsTakenFromTheBag) {
  const int64_t held = Bag::Count(Me(veteran_), kWood);
  ASSERT_TRUE(server_->Use<Bag>().Give(Me(veteran_), kWood, 200));
  veteran_.Clear();
  veteran_.Send(CSGuildBonfireAddMucaiReq{10});
  ASSERT_TRUE(veteran_.Last<SCGatherChange>());
  EXPECT_EQ(veteran_.Last<SCGatherChange>()->param, 5'000 + 10 * 100);
  EXPECT_EQ(Bag::Count(Me(veteran_), kWood), held + 190);

  veteran_.Send(CSGuildBonfireAddMucaiReq{190});
  EXPECT_EQ(veteran_.Last<SCGatherChange>()->param, 10'000);
  veteran_.Clear();
  veteran_.Send(CSGuildBonfireAddMucaiReq{1});  // Already at its highest: nothing is taken.
  EXPECT_FALSE(veteran_.Last<SCGatherChange>());
  EXPECT_EQ(Bag::Count(Me(veteran_), kWood), held);
}

TEST_F(PracticeGuildActivityTest, ABossRewardIsTakenOnceAndOnlyFromAKilledBoss) {
  veteran_.Send(CSGuildBossOperate{.oper_type = GUILD_BOSS_OPER_TYPE::INFO});
  const auto bosses = veteran_.Last<SCGuildBossInfo>();
  ASSERT_TRUE(bosses);
  ASSERT_GE(bosses->boss_list.size(), 3U);
  EXPECT_NE(bosses->boss_list[0].killer_roleid, 0);
  EXPECT_EQ(bosses->boss_list[2].killer_roleid, 0);

  for (const int key : {0, 0, 2, -1, 99}) {
    veteran_.Send(
        CSGuildBossOperate{.oper_type = GUILD_BOSS_OPER_TYPE::FETCH_REWARD, .boss_index = key});
  }
  const std::vector<int> taken = veteran_.Last<SCBossRewardInfo>()->record_list;
  EXPECT_EQ(taken[0], 1);
  EXPECT_EQ(taken[2], 0);
  EXPECT_EQ(std::count(taken.begin(), taken.end(), 1), 1);
}

// A guild boss comes only when it is next; killing it names the killer to the guild.
TEST_F(PracticeGuildActivityTest, OnlyTheNextBossComes) {
  veteran_.Clear();
  veteran_.Send(CSGuildBossOperate{.oper_type = GUILD_BOSS_OPER_TYPE::GOTO_KILL, .boss_index = 5});
  EXPECT_FALSE(veteran_.Last<SCVisibleObjEnterMonster>());
  veteran_.Send(CSGuildBossOperate{.oper_type = GUILD_BOSS_OPER_TYPE::GOTO_KILL, .boss_index = 2});
  veteran_.Wait();
  ASSERT_TRUE(veteran_.Last<SCVisibleObjEnterMonster>());
  EXPECT_EQ(veteran_.Last<SCVisibleObjEnterMonster>()->monster_id, 5803);
}

}  // namespace
}  // namespace corvanth::practice
