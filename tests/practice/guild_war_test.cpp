/*
 * Drives a practice server through one bot and checks what it answers about the siege, the guild
 * war and the console's war commands. The fixture gives each test a fresh server, and a test sends
 * a request, then reads the newest message of a type with Last. The siege reward is judged from
 * the server's own state instead, by its day counter and the bag.
 */
#include <gmock/gmock.h>

#include "practice/features/bag.h"
#include "practice/features/day_counters.h"
#include "practice/features/guild.h"
#include "protocol/guild_activity.h"
#include "protocol/guild_war.h"
#include "protocol/system.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

// The first reward of the leader's row for a town.
constexpr int kLeadersChest = 28003;

// The veteran leads Lotus, which holds the fourth place of the last siege.
class PracticeGuildWarTest : public testing::Test {
 protected:
  int64_t Id(const PracticeBot& bot) { return bot.GetRole().role_id; }
  Player& Me(const PracticeBot& bot) { return *server_->FindPlayer(Id(bot)); }
  int Claimed(const PracticeBot& bot) {
    return server_->Use<DayCounters>().Get(Me(bot), DAYCOUNT_ID_GCZ_DAILY_REWARD_TIMES);
  }

  // The server must stand before the bot, which is built from it: members are built in this order
  // and destroyed in reverse.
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
  // The list counts from 0 and the ranks from 1, so index 3 carries rank 4; the size check above
  // keeps the index in range.
  EXPECT_EQ(siege->guild_info[3].guild_id, Guild::kVeteranGuild);
  EXPECT_EQ(siege->guild_info[3].rank, 4);

  veteran_.Send(CSGuildBattleRankInfoReq{.req_type = 1});
  const auto pairings = veteran_.Last<SCGuildBattleMatchInfo>();
  ASSERT_TRUE(pairings);
  ASSERT_FALSE(pairings->xmz_match_info_list.empty());
  EXPECT_EQ(pairings->xmz_match_info_list[0].size(), 2u);
  veteran_.Send(CSGuildBattleRankInfoReq{.req_type = 0});
  ASSERT_TRUE(veteran_.Last<SCGuildBattleRankInfo>());
  EXPECT_FALSE(veteran_.Last<SCGuildBattleRankInfo>()->xmz_rank_list.empty());
}

TEST_F(PracticeGuildWarTest, TheSiegeRewardGoesToAHoldingGuildsMemberOnceADay) {
  const CSGongchengzhanOperate fetch{.operate = SIEGE_OPERA_TYPE::FETCH_DAY_REWARD};
  // A baseline, so that the checks hold however many chests the veteran already owns.
  const int64_t chests = Bag::Count(Me(veteran_), kLeadersChest);
  veteran_.Send(fetch);
  EXPECT_EQ(Claimed(veteran_), 1);
  EXPECT_EQ(Bag::Count(Me(veteran_), kLeadersChest), chests + 1);
  // No time is advanced between the two fetches, so this one falls under the same day's count: the
  // counter stays at 1 and the bag at one chest more than before.
  veteran_.Send(fetch);
  EXPECT_EQ(Claimed(veteran_), 1);
  EXPECT_EQ(Bag::Count(Me(veteran_), kLeadersChest), chests + 1);

  PracticeBot stranger(*server_, "stranger");
  stranger.Send(fetch);
  EXPECT_EQ(Claimed(stranger), 0);
}

TEST_F(PracticeGuildWarTest, TheConsoleEndsABattleWithTheGuildsRanking) {
  veteran_.Clear();
  veteran_.Send(CSGMCommand{"guildbattleend", "lose"});
  const auto ranking = veteran_.Last<SCGuildBattleEndRankInfo>();
  ASSERT_TRUE(ranking);
  EXPECT_EQ(ranking->is_win, 0);
  ASSERT_FALSE(ranking->rank_list.empty());
  EXPECT_EQ(ranking->rank_list[0].rank, 1);
  EXPECT_TRUE(std::ranges::any_of(
      ranking->rank_list, [this](const auto& line) { return line.user_id == Id(veteran_); }));

  veteran_.Send(CSGMCommand{"guildwar", "end"});
  ASSERT_TRUE(veteran_.Last<SCGuildBattleMatchInfo>());
  EXPECT_EQ(veteran_.Last<SCGuildBattleMatchInfo>()->guild_fight_state, 0);
}

}  // namespace
}  // namespace corvanth::practice
