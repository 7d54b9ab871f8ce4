/*
 * Plays the guild bonfire, the guild bosses and the guild wars through a veteran who leads a
 * guild, with a fresh server for each test. Requests go out as bot messages; results are read both
 * from the answers and from the server's own records, which the tests also write to set a scene.
 * An answer to the sender is mostly read straight after Send, while news for another bot is read
 * after that bot's Wait. Clear comes before a check that nothing arrived, since Last would
 * otherwise find an older message.
 */
#include <gmock/gmock.h>

#include "practice/features/character/day_counters.h"
#include "practice/features/combat/combat.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/social/guild/guild.h"
#include "practice/features/world/world.h"
#include "protocol/guild.h"
#include "protocol/guild_activity.h"
#include "protocol/guild_red_pocket.h"
#include "protocol/guild_storage.h"
#include "protocol/guild_war.h"
#include "protocol/scene_type.h"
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
  // A reference to the live record: writing to it changes the guild on the server.
  GuildRecord& Lotus() { return *Guilds().Find(Guild::kVeteranGuild); }
  int64_t Id(const PracticeBot& bot) { return bot.GetRole().role_id; }
  Player& Me(const PracticeBot& bot) { return *server_->FindPlayer(Id(bot)); }

  // Takes two steps in this order: the bot applies, then the leader accepts it with result 0 and a
  // list of one id.
  void JoinLotus(PracticeBot& bot) {
    bot.Send(CSApplyForJoinGuild{Guild::kVeteranGuild});
    veteran_.Send(CSApplyForJoinGuildAck{.result = 0, .count = 1, .list = {Id(bot)}});
  }
  // The fire is found lit, so a test that lights it has to put it out first.
  void PutOutTheFire() { veteran_.Send(CSGMCommand{"guildbonfire", "out"}); }

  std::unique_ptr<Server> server_ = StartPracticeServer();
  PracticeBot veteran_{*server_, "veteran"};
};

TEST_F(PracticeGuildActivityTest, OnlyAnOfficerLightsTheBonfireAndItCostsTheGuildsFunds) {
  PracticeBot plain(*server_, "plain");
  JoinLotus(plain);
  PutOutTheFire();
  // A known sum makes the cost readable: 50,000 less 20,000 leaves 30,000.
  Lotus().money = 50'000;
  // Collects and drops what joining and the dying fire sent, so a status found after the request
  // could only come from the request.
  plain.Wait();
  plain.Clear();
  plain.Send(CSGuildBonfireStartReq{});
  EXPECT_EQ(Lotus().money, 50'000);
  EXPECT_FALSE(plain.Last<SCGuildBonfireStatus>());

  veteran_.Send(CSGuildBonfireStartReq{});
  EXPECT_EQ(Lotus().money, 30'000);
  plain.Wait();
  ASSERT_TRUE(plain.Last<SCGuildBonfireStatus>());
  // One opening, so the plain member's refused try was not counted.
  EXPECT_EQ(plain.Last<SCGuildBonfireStatus>()->open_times, 1);
  EXPECT_GT(plain.Last<SCGuildBonfireStatus>()->finish_timestamp, 0);
  // Once a day.
  veteran_.Send(CSGuildBonfireStartReq{});
  EXPECT_EQ(Lotus().money, 30'000);
}

TEST_F(PracticeGuildActivityTest, WoodRaisesTheVigourUpToItsHighestAndIsTakenFromTheBag) {
  // The bag may hold wood already, so later counts are relative to this one.
  const int64_t held = Bag::Count(Me(veteran_), kWood);
  ASSERT_TRUE(server_->Use<Bag>().Give(Me(veteran_), kWood, 200));
  veteran_.Clear();
  veteran_.Send(CSGuildBonfireAddMucaiReq{10});
  ASSERT_TRUE(veteran_.Last<SCGatherChange>());
  // Vigour starts at 5,000 and each piece adds 100, so ten pieces bring it to 6,000.
  EXPECT_EQ(veteran_.Last<SCGatherChange>()->param, 5'000 + 10 * 100);
  // 200 given less 10 burnt.
  EXPECT_EQ(Bag::Count(Me(veteran_), kWood), held + 190);

  veteran_.Send(CSGuildBonfireAddMucaiReq{190});
  // 6,000 + 190 * 100 would be 25,000, so the value stops at its highest. The count at the end
  // shows that all 190 pieces left the bag, not just the 40 that filled it.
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
  // Guards the indexing below, which reaches the third boss.
  ASSERT_GE(bosses->boss_list.size(), 3U);
  // A killer id of 0 marks a boss that still stands.
  EXPECT_NE(bosses->boss_list[0].killer_roleid, 0);
  EXPECT_EQ(bosses->boss_list[2].killer_roleid, 0);

  // Boss 0 is asked for twice to catch a second payment, boss 2 has not been killed, and -1 and 99
  // lie outside the list.
  for (const int key : {0, 0, 2, -1, 99}) {
    veteran_.Send(
        CSGuildBossOperate{.oper_type = GUILD_BOSS_OPER_TYPE::FETCH_REWARD, .boss_index = key});
  }
  const std::vector<int> taken = veteran_.Last<SCBossRewardInfo>()->record_list;
  EXPECT_EQ(taken[0], 1);
  EXPECT_EQ(taken[2], 0);
  // Exactly one reward is marked as taken after all five requests.
  EXPECT_EQ(std::count(taken.begin(), taken.end(), 1), 1);
}

// A guild boss comes only when it is next, in the guild's own boss hall; killing it names the
// killer to the guild. Its monster also guards a dungeon chapter, and felled there before it is
// called it counts for nothing.
TEST_F(PracticeGuildActivityTest, OnlyTheNextBossComesAndOnlyACalledOneCounts) {
  // Looks the place up at each call, because the veteran moves between the checks.
  const auto hall = [this] { return World::PlaceOf(Me(veteran_)).Config().scene_type; };
  veteran_.Clear();
  // Bosses 0 and 1 have fallen, so only index 2 may be called and 5 is out of turn.
  veteran_.Send(CSGuildBossOperate{.oper_type = GUILD_BOSS_OPER_TYPE::GOTO_KILL, .boss_index = 5});
  EXPECT_FALSE(veteran_.Last<SCVisibleObjEnterMonster>());
  EXPECT_NE(hall(), SceneType::GuildBoss) << "a refused call sends nobody";
  Combat& combat = server_->Use<Combat>();
  // Raises the kill event directly instead of fighting. Monster 3 is the boss at index 2, since
  // indexes start at 0.
  combat.monster_killed.Emit(Me(veteran_), {.monster_id = 3});
  veteran_.Send(CSGuildBossOperate{.oper_type = GUILD_BOSS_OPER_TYPE::INFO});
  EXPECT_EQ(veteran_.Last<SCGuildBossInfo>()->boss_list[2].killer_roleid, 0) << "not called";

  veteran_.Send(CSGuildBossOperate{.oper_type = GUILD_BOSS_OPER_TYPE::GOTO_KILL, .boss_index = 2});
  veteran_.Wait();
  ASSERT_TRUE(veteran_.Last<SCVisibleObjEnterMonster>());
  EXPECT_EQ(veteran_.Last<SCVisibleObjEnterMonster>()->monster_id, 3);
  EXPECT_EQ(hall(), SceneType::GuildBoss);
  // Remembered so that the next call can be shown to use this same copy of the hall.
  const int copy = World::PlaceOf(Me(veteran_)).Key();
  // The same event as before now counts, because the boss has been called.
  combat.monster_killed.Emit(Me(veteran_), {.monster_id = 3});
  veteran_.Send(CSGuildBossOperate{.oper_type = GUILD_BOSS_OPER_TYPE::INFO});
  EXPECT_EQ(veteran_.Last<SCGuildBossInfo>()->boss_list[2].killer_roleid, Id(veteran_));

  // Index 3 has become the next boss only through the kill just recorded.
  veteran_.Send(CSGuildBossOperate{.oper_type = GUILD_BOSS_OPER_TYPE::GOTO_KILL, .boss_index = 3});
  veteran_.Wait();
  EXPECT_EQ(World::PlaceOf(Me(veteran_)).Key(), copy) << "the next boss comes to the same hall";
}

// A newcomer's client asks as it starts, and is not told off for having no guild; a call is.
TEST_F(PracticeGuildActivityTest, ANewcomerAsksAfterBossesEmblemAndPacketsWithoutAReproach) {
  PracticeBot newcomer(*server_, "newcomer");
  // Drops the messages of logging in, so the system messages counted below come from these
  // requests.
  newcomer.Clear();
  newcomer.Send(CSGuildBossOperate{.oper_type = GUILD_BOSS_OPER_TYPE::INFO});
  newcomer.Send(CSXianshuOperate{.operate = XIANSHU_OPERA_TYPE::XIANSHU_REQINFO});
  newcomer.Send(CSGuildRedPocketOperate{});
  ASSERT_TRUE(newcomer.Last<SCGuildBossInfo>());
  // The query is still answered without a guild, with an empty list.
  EXPECT_TRUE(newcomer.Last<SCGuildBossInfo>()->boss_list.empty());
  EXPECT_TRUE(newcomer.Last<SCXianshuInfo>());
  EXPECT_TRUE(newcomer.Last<SCGuildRedPocketListInfo>());
  EXPECT_EQ(newcomer.Count<SCSystemMsg>(), 0);
  newcomer.Send(CSGuildBossOperate{.oper_type = GUILD_BOSS_OPER_TYPE::GOTO_KILL});
  // The count was 0 just before, so this single message is the reproach for the call.
  EXPECT_EQ(newcomer.Count<SCSystemMsg>(), 1);
}

// ---- The wars ----------------------------------------------------------------------------------

// Each row of a town's daily reward holds three of these pouches.
constexpr int kRewardPouch = 22000;
constexpr int kPouchesADay = 3;

// The veteran leads Lotus, which holds the fourth place of the last siege.
class PracticeGuildWarTest : public testing::Test {
 protected:
  int64_t Id(const PracticeBot& bot) { return bot.GetRole().role_id; }
  Player& Me(const PracticeBot& bot) { return *server_->FindPlayer(Id(bot)); }
  // Reads the server's day counter, so a claim is judged by what was recorded and not by an
  // answer.
  int Claimed(const PracticeBot& bot) {
    return server_->Use<DayCounters>().Get(Me(bot), DAYCOUNT_ID_GCZ_DAILY_REWARD_TIMES);
  }

  std::unique_ptr<Server> server_ = StartPracticeServer();
  PracticeBot veteran_{*server_, "veteran"};
};

TEST_F(PracticeGuildWarTest, TheVeteransGuildHoldsATownAndTheWarHasPairingsAndAFinalOrder) {
  veteran_.Clear();
  veteran_.Send(CSGongchengzhanOperate{.operate = SIEGE_OPERA_TYPE::REQ_INFO});
  const auto siege = veteran_.Last<SCGongchengzhanInfo>();
  ASSERT_TRUE(siege);
  EXPECT_GT(siege->chengzhu, 0);
  ASSERT_GE(siege->guild_info.size(), 4u);
  // Places run from 1 and indexes from 0, so the fourth place sits at index 3.
  EXPECT_EQ(siege->guild_info[3].guild_id, Guild::kVeteranGuild);
  EXPECT_EQ(siege->guild_info[3].rank, 4);

  // Type 1 asks for the pairings and type 0, further down, for the final order.
  veteran_.Send(CSGuildBattleRankInfoReq{.req_type = 1});
  const auto pairings = veteran_.Last<SCGuildBattleMatchInfo>();
  ASSERT_TRUE(pairings);
  ASSERT_FALSE(pairings->xmz_match_info_list.empty());
  // A pairing holds two guilds.
  EXPECT_EQ(pairings->xmz_match_info_list[0].size(), 2u);
  veteran_.Send(CSGuildBattleRankInfoReq{.req_type = 0});
  ASSERT_TRUE(veteran_.Last<SCGuildBattleRankInfo>());
  EXPECT_FALSE(veteran_.Last<SCGuildBattleRankInfo>()->xmz_rank_list.empty());
}

TEST_F(PracticeGuildWarTest, TheSiegeRewardGoesToAHoldingGuildsMemberOnceADay) {
  const CSGongchengzhanOperate fetch{.operate = SIEGE_OPERA_TYPE::FETCH_DAY_REWARD};
  const int64_t pouches = Bag::Count(Me(veteran_), kRewardPouch);
  veteran_.Send(fetch);
  EXPECT_EQ(Claimed(veteran_), 1);
  EXPECT_EQ(Bag::Count(Me(veteran_), kRewardPouch), pouches + kPouchesADay);
  veteran_.Send(fetch);
  // The second claim moves neither the counter nor the bag.
  EXPECT_EQ(Claimed(veteran_), 1);
  EXPECT_EQ(Bag::Count(Me(veteran_), kRewardPouch), pouches + kPouchesADay);

  PracticeBot stranger(*server_, "stranger");
  stranger.Send(fetch);
  // A refused claim leaves the stranger's counter untouched.
  EXPECT_EQ(Claimed(stranger), 0);
}

TEST_F(PracticeGuildWarTest, TheConsoleEndsABattleWithTheGuildsRanking) {
  veteran_.Clear();
  veteran_.Send(CSGMCommand{"guildbattleend", "lose"});
  const auto ranking = veteran_.Last<SCGuildBattleEndRankInfo>();
  ASSERT_TRUE(ranking);
  // The command's argument picks the ending: "lose" gives 0 here and "win away" gives 1 below.
  EXPECT_EQ(ranking->is_win, 0);
  ASSERT_FALSE(ranking->rank_list.empty());
  EXPECT_EQ(ranking->rank_list[0].rank, 1);
  // The veteran may stand at any place, so the whole list is searched.
  EXPECT_TRUE(std::ranges::any_of(
      ranking->rank_list, [this](const auto& line) { return line.user_id == Id(veteran_); }));

  // A member who never fought is left off the ranking, and the others keep their places.
  veteran_.Send(CSGMCommand{"guildbattleend", "win away"});
  const auto without = veteran_.Last<SCGuildBattleEndRankInfo>();
  ASSERT_TRUE(without);
  EXPECT_EQ(without->is_win, 1);
  EXPECT_TRUE(std::ranges::none_of(
      without->rank_list, [this](const auto& line) { return line.user_id == Id(veteran_); }));
  ASSERT_FALSE(without->rank_list.empty());
  // The list still starts at place 1 with the veteran left out.
  EXPECT_EQ(without->rank_list[0].rank, 1);

  veteran_.Send(CSGMCommand{"guildwar", "end"});
  ASSERT_TRUE(veteran_.Last<SCGuildBattleMatchInfo>());
  // Ending the war sends the pairings again, now with the fight state at 0.
  EXPECT_EQ(veteran_.Last<SCGuildBattleMatchInfo>()->guild_fight_state, 0);
}

}  // namespace
}  // namespace corvanth::practice
