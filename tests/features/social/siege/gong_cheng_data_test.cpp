/*
 * Tests the siege's data together with the guild model it reads from. The ranking and the end
 * reward arrive through the siege's own handlers, while the holder and the lord are kept by
 * GuildData, so owner messages are fed to the guild and read back through the siege. The reward
 * thresholds, enemy ids and remaining purchases come from static functions that need no record.
 * The fixture makes the main role number 4242 in guild 7, which decides who counts as lord or
 * holder.
 */
#include <memory>
#include <optional>
#include <vector>

#include "features/social/guild/model/guild_data.h"
#include "features/social/siege/gong_cheng_data.h"
#include "player/day_counter/day_counter_data.h"
#include "player/role/role_data.h"
#include "protocol/day_counter.h"
#include "support/scene_fixture.h"

namespace corvanth {
namespace {

constexpr int kOwnGuild = 7;
constexpr int kOtherGuild = 9;
constexpr int64_t kOwnRole = 4242;

// Order and duplicates are kept, so comparing the result checks the order of the rewards too.
std::vector<int> IdsOf(const std::vector<ItemDataWrapper>& items) {
  std::vector<int> ids;
  for (const ItemDataWrapper& item : items) ids.push_back(item.item_id);
  return ids;
}

class GongChengDataTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_id, kOwnGuild);
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::role_id, kOwnRole);
    guild_ = &GuildData::Instance();
    data_ = std::make_unique<GongChengData>(*guild_);
  }

  // The siege data goes first, while the guild model it was built on still stands.
  void TearDown() override {
    data_.reset();
    SceneTest::TearDown();
  }

  // The own guild is named Ravens and the other guild is set as the defender, so the calls differ
  // in their ranking alone.
  static SCGongchengzhanSceneInfo SceneInfo(std::vector<GczGuildRankItem> ranks) {
    return {.self_score = 300,
            .shoufang_camp = kOtherGuild,
            .self_guild_name = "Ravens",
            .rank_list = std::move(ranks)};
  }

  // The guild keeps who holds the city, as its handler of the owner message does.
  void Owner(int64_t lord, int win_guild) { guild_->OnGongChengZhanOwnerInfo(win_guild, lord, {}); }

  // Made once the client's services stand.
  GuildData* guild_ = nullptr;
  std::unique_ptr<GongChengData> data_;
};

TEST_F(GongChengDataTest, TheRankingNumbersACopyAndFindsTheOwnGuildByName) {
  EXPECT_FALSE(data_->GetGCZRankList());
  EXPECT_FALSE(data_->GetGCZMyRankData());

  // The rows come without a guild_rank; the 1 and 2 read below follow from their order in the
  // list.
  data_->OnGCZGlobalInfo(SceneInfo({{kOtherGuild, "Wolves", 90}, {kOwnGuild, "Ravens", 40}}));
  const auto ranks = data_->GetGCZRankList();
  ASSERT_TRUE(ranks);
  ASSERT_EQ(ranks->size(), 2u);
  EXPECT_EQ((*ranks)[0].guild_rank, 1);
  EXPECT_EQ((*ranks)[1].guild_rank, 2);
  ASSERT_TRUE(data_->GetGCZMyRankData());
  EXPECT_EQ(data_->GetGCZMyRankData()->guild_rank, 2);

  // The own guild dropped out of the ranking: no row, though the record stays.
  data_->OnGCZGlobalInfo(SceneInfo({{kOtherGuild, "Wolves", 90}}));
  EXPECT_FALSE(data_->GetGCZMyRankData());
  EXPECT_TRUE(data_->GetGCZGlobalInfo());
}

TEST_F(GongChengDataTest, AScoreHeadsForTheFirstThresholdAboveIt) {
  struct Case {
    int score;
    int threshold;
    bool reached_all;
  };
  // A score equal to a threshold has passed it, so 250 heads for 500. At 5000 no higher row is
  // left: the last row is returned again with reached_all set, and 9000 gives the same.
  for (const Case& c : {Case{0, 250, false}, Case{250, 500, false}, Case{4999, 5000, false},
                        Case{5000, 5000, true}, Case{9000, 5000, true}}) {
    const GczSceneReward reward = GongChengData::GetSceneRewardByScore(c.score);
    ASSERT_NE(reward.row, nullptr) << c.score;
    EXPECT_EQ(reward.row->score, c.threshold) << c.score;
    EXPECT_EQ(reward.reached_all, c.reached_all) << c.score;
    EXPECT_EQ(reward.row->reward_item.size(), 1u) << "rows take the default row's item";
  }
}

TEST_F(GongChengDataTest, DefendersNeverCountTheFlagAsAnEnemy) {
  // The comparison holds the order of the ids as well as the ids themselves. 13 stands in the
  // attackers' list alone.
  EXPECT_EQ(GongChengData::GetEnemyIdList(true), (std::vector<int>{11, 10}));
  EXPECT_EQ(GongChengData::GetEnemyIdList(false), (std::vector<int>{13, 10, 11}));
  const auto points = GongChengData::GetFollowBtnData();
  ASSERT_TRUE(points);
  EXPECT_EQ(points->flag.x, 109);
  EXPECT_EQ(points->flag.y, 97);
}

TEST_F(GongChengDataTest, TheEndRewardKeepsItsOrderWithEmptyAmounts) {
  EXPECT_FALSE(data_->GetGongChengEndReward());
  // Zero honour and zero coin still give entries, so the experience stays at index 2 with its 500.
  data_->OnGCZEndInfo({.self_rank = 2, .get_bind_coin = 0, .get_exp = 500, .get_honour = 0});
  const auto reward = data_->GetGongChengEndReward();
  ASSERT_TRUE(reward);
  EXPECT_EQ(IdsOf(*reward), (std::vector<int>{COMMON_CONSTS::VIRTUAL_ITEM_HORNOR,
                                              COMMON_CONSTS::VIRTUAL_ITEM_BIND_COIN,
                                              COMMON_CONSTS::VIRTUAL_ITEM_EXP}));
  EXPECT_EQ((*reward)[2].num, 500);
}

TEST_F(GongChengDataTest, TheLordGetsTheLeadersDailyRowAndEveryoneElseAMembersRow) {
  // The shipped rows give leader and member the same items; these tell them apart.
  WriteContent("scripts/config/auto_new/gongchengzhanconfig_auto.json", R"({
    "day_reward": [
      {"rank": 1, "is_tuanzhang": 1, "item1": {"item_id": 22000}, "item2": {"item_id": 22001},
       "item3": {"item_id": 22002}},
      {"rank": 1, "is_tuanzhang": 0, "item1": {"item_id": 22003}, "item2": {"item_id": 22004},
       "item3": {"item_id": 22005}},
      {"rank": 2, "is_tuanzhang": 1, "item1": {"item_id": 22006}, "item2": {"item_id": 22007},
       "item3": {"item_id": 22008}},
      {"rank": 2, "is_tuanzhang": 0, "item1": {"item_id": 22009}, "item2": {"item_id": 22010},
       "item3": {"item_id": 22011}}]})");
  // The reload brings in the file just written, and rows is bound afterwards so that it refers to
  // the new table.
  ConfigManager::Instance().ReloadAutoLogicConfig("gongchengzhanconfig_auto");
  const auto& rows = ConfigManager::GetAutoConfig<GuildSiegeConfigTable>()->day_reward;
  // Runs through all rows without stopping, so the last match wins: last_of(1) gives the leader's
  // row of rank 2, 22006 to 22008, while last_of(1, 1) gives 22000 to 22002. A query needs a
  // matching row, which the table above has for both flags and both ranks.
  const auto last_of = [&rows](int is_tuanzhang, std::optional<int> rank = {}) {
    const GuildSiegeDayRewardRow* found = nullptr;
    for (const auto& row : rows) {
      if (row.is_tuanzhang == is_tuanzhang && (!rank || row.rank == *rank)) found = &row;
    }
    return std::vector<int>{found->item1.item_id, found->item2.item_id, found->item3.item_id};
  };
  ASSERT_NE(last_of(1, 1), last_of(0, 1)) << "the fixture needs leader and member rows apart";

  // There is no lord yet, so a member's row is due, and with no rank given it is the one of rank
  // 2: 22009 to 22011.
  EXPECT_EQ(IdsOf(data_->GetGongChengDayReward()), last_of(0));
  Owner(kOwnRole, kOwnGuild);
  EXPECT_TRUE(data_->GetIsRoleChengZhu());
  EXPECT_EQ(IdsOf(data_->GetGongChengDayReward()), last_of(1));
  EXPECT_EQ(IdsOf(data_->GetGongChengDayReward(1)), last_of(1, 1));
  // Owner passes an empty list of holders, so even the lord's guild has no place among them.
  EXPECT_EQ(data_->GetHolderRank(), std::nullopt);
  guild_->OnGongChengZhanOwnerInfo(
      kOwnGuild, kOwnRole,
      {{.guild_id = kOtherGuild, .rank = 1}, {.guild_id = kOwnGuild, .rank = 2}});
  EXPECT_EQ(data_->GetHolderRank(), 2) << "the own guild's place among the holders";
}

TEST_F(GongChengDataTest, TheDailyRewardWaitsForTheHoldingGuildUntilFetched) {
  DayCounterData& counters = DayCounterData::Instance();
  // With the counter at 0 the reward counts as not fetched, so the zeros that follow come from the
  // holder and not from the counter.
  counters.SetDayCount(DAY_COUNT::DAYCOUNT_ID_GCZ_DAILY_REWARD_TIMES, 0);
  EXPECT_EQ(data_->GetSiegeRewardRemind(), 0) << "no holder yet";

  Owner(1234, 0);
  EXPECT_EQ(data_->GetSiegeRewardRemind(), 0) << "nobody holds the city";
  EXPECT_FALSE(data_->GetIsRoleChengZhu());

  Owner(1234, kOtherGuild);
  EXPECT_EQ(data_->GetSiegeRewardRemind(), 0);
  Owner(1234, kOwnGuild);
  EXPECT_EQ(data_->GetSiegeRewardRemind(), 1);
  counters.SetDayCount(DAY_COUNT::DAYCOUNT_ID_GCZ_DAILY_REWARD_TIMES, 1);
  EXPECT_EQ(data_->GetSiegeRewardRemind(), 0);
}

// One record of the lord: the siege reads the guild's, and a new lord drops the old one's look.
TEST_F(GongChengDataTest, TheSiegeReadsTheLordThatTheGuildKeeps) {
  EXPECT_FALSE(data_->GetGongChengZhanOwnerInfo());
  Owner(1234, kOwnGuild);
  ASSERT_TRUE(data_->GetGongChengZhanOwnerInfo());
  EXPECT_EQ(data_->GetGongChengZhanOwnerInfo()->owner_id, 1234);
  EXPECT_EQ(data_->GetGongChengZhanOwnerInfo()->win_camp, kOwnGuild);

  RoleVo stranger;
  stranger.role_id = 99;
  guild_->SetGongChengZhanOwnerVo(stranger);
  EXPECT_EQ(data_->GetGongChengZhanOwnerVo(), nullptr) << "only the lord's record is kept";
  RoleVo lord;
  lord.role_id = 1234;
  guild_->SetGongChengZhanOwnerVo(lord);
  ASSERT_NE(data_->GetGongChengZhanOwnerVo(), nullptr);
  // Compares addresses, so a copy with equal contents would fail here.
  EXPECT_EQ(data_->GetGongChengZhanOwnerVo(), &*guild_->GetChengZhuVo()) << "the same record";

  Owner(1234, kOwnGuild);
  EXPECT_NE(data_->GetGongChengZhanOwnerVo(), nullptr) << "the same lord keeps his look";
  // The old look goes with the owner message itself, before any record of the new lord arrives, so
  // readers must expect null in between.
  Owner(5678, kOtherGuild);
  EXPECT_EQ(data_->GetGongChengZhanOwnerVo(), nullptr);
  EXPECT_FALSE(guild_->GetChengZhuVo());
}

// A good never bought has no count, and leaves its whole limit; the count never goes below 0.
TEST_F(GongChengDataTest, TheShopCountsWhatIsLeftToBuy) {
  struct Case {
    std::optional<int> bought;
    int left;
  };
  // With a limit of 3, one bought leaves 2. Five bought would come to -2 and is held at 0.
  for (const Case& c : {Case{std::nullopt, 3}, Case{0, 3}, Case{1, 2}, Case{3, 0}, Case{5, 0}}) {
    const GczShopGoods goods{.weapon_id = 1, .buy_times = 3, .buy_count = c.bought};
    EXPECT_EQ(GongChengData::GetRemainingBuyTimes(goods), c.left) << c.bought.value_or(-1);
  }
  // This model has heard no shop message, so SKILL is empty. The numbers 0 and 4 give an empty
  // list as well.
  EXPECT_TRUE(data_->GetShopGoods(GongChengData::SKILL).empty());
  EXPECT_TRUE(data_->GetShopGoods(0).empty());
  EXPECT_TRUE(data_->GetShopGoods(4).empty());
}

}  // namespace
}  // namespace corvanth
