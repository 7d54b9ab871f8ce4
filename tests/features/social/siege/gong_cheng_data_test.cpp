#include <optional>
#include <vector>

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
  }

  static SCGongchengzhanSceneInfo SceneInfo(std::vector<GczGuildRankItem> ranks) {
    return {.self_score = 300,
            .shoufang_camp = kOtherGuild,
            .self_guild_name = "Ravens",
            .rank_list = std::move(ranks)};
  }

  GongChengData data_;
};

TEST_F(GongChengDataTest, TheRankingNumbersACopyAndFindsTheOwnGuildByName) {
  EXPECT_FALSE(data_.GetGCZRankList());
  EXPECT_FALSE(data_.GetGCZMyRankData());

  data_.OnGCZGlobalInfo(SceneInfo({{kOtherGuild, "Wolves", 90}, {kOwnGuild, "Ravens", 40}}));
  const auto ranks = data_.GetGCZRankList();
  ASSERT_TRUE(ranks);
  ASSERT_EQ(ranks->size(), 2u);
  EXPECT_EQ((*ranks)[0].guild_rank, 1);
  EXPECT_EQ((*ranks)[1].guild_rank, 2);
  ASSERT_TRUE(data_.GetGCZMyRankData());
  EXPECT_EQ(data_.GetGCZMyRankData()->guild_rank, 2);

  // The own guild dropped out of the ranking: no row, though the record stays.
  data_.OnGCZGlobalInfo(SceneInfo({{kOtherGuild, "Wolves", 90}}));
  EXPECT_FALSE(data_.GetGCZMyRankData());
  EXPECT_TRUE(data_.GetGCZGlobalInfo());
}

TEST_F(GongChengDataTest, AScoreHeadsForTheFirstThresholdAboveIt) {
  struct Case {
    int score;
    int threshold;
    bool reached_all;
  };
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
  EXPECT_EQ(GongChengData::GetEnemyIdList(true), (std::vector<int>{11, 10}));
  EXPECT_EQ(GongChengData::GetEnemyIdList(false), (std::vector<int>{13, 10, 11}));
  const auto points = GongChengData::GetFollowBtnData();
  ASSERT_TRUE(points);
  EXPECT_EQ(points->flag.x, 109);
  EXPECT_EQ(points->flag.y, 97);
}

TEST_F(GongChengDataTest, TheEndRewardKeepsItsOrderWithEmptyAmounts) {
  EXPECT_FALSE(data_.GetGongChengEndReward());
  data_.OnGCZEndInfo({.self_rank = 2, .get_bind_coin = 0, .get_exp = 500, .get_honour = 0});
  const auto reward = data_.GetGongChengEndReward();
  ASSERT_TRUE(reward);
  EXPECT_EQ(IdsOf(*reward), (std::vector<int>{COMMON_CONSTS::VIRTUAL_ITEM_HORNOR,
                                              COMMON_CONSTS::VIRTUAL_ITEM_BIND_COIN,
                                              COMMON_CONSTS::VIRTUAL_ITEM_EXP}));
  EXPECT_EQ((*reward)[2].num, 500);
}

TEST_F(GongChengDataTest, TheLordGetsTheLeadersDailyRowAndEveryoneElseAMembersRow) {
  const auto& rows = ConfigManager::GetAutoConfig<GongChengConfigTable>()->day_reward;
  const auto last_of = [&rows](int is_tuanzhang, std::optional<int> rank = {}) {
    const GuildSiegeDayRewardRow* found = nullptr;
    for (const auto& row : rows) {
      if (row.is_tuanzhang == is_tuanzhang && (!rank || row.rank == *rank)) found = &row;
    }
    return std::vector<int>{found->item1.item_id, found->item2.item_id, found->item3.item_id};
  };
  ASSERT_NE(last_of(1, 1), last_of(0, 1)) << "the fixture needs leader and member rows apart";

  EXPECT_EQ(IdsOf(data_.GetGongChengDayReward()), last_of(0));
  data_.OnGongChengZhanOwnerInfo(kOwnRole, kOwnGuild);
  EXPECT_TRUE(data_.GetIsRoleChengZhu());
  EXPECT_EQ(IdsOf(data_.GetGongChengDayReward()), last_of(1));
  EXPECT_EQ(IdsOf(data_.GetGongChengDayReward(1)), last_of(1, 1));
}

TEST_F(GongChengDataTest, TheDailyRewardWaitsForTheHoldingGuildUntilFetched) {
  DayCounterData& counters = DayCounterData::Instance();
  counters.SetDayCount(DAY_COUNT::DAYCOUNT_ID_GCZ_DAILY_REWARD_TIMES, 0);
  EXPECT_EQ(data_.GetSiegeRewardRemind(), 0) << "no holder yet";

  data_.OnGongChengZhanOwnerInfo(1234, 0);
  EXPECT_EQ(data_.GetSiegeRewardRemind(), 0) << "nobody holds the city";
  EXPECT_FALSE(data_.GetIsRoleChengZhu());

  data_.OnGongChengZhanOwnerInfo(1234, kOtherGuild);
  EXPECT_EQ(data_.GetSiegeRewardRemind(), 0);
  data_.OnGongChengZhanOwnerInfo(1234, kOwnGuild);
  EXPECT_EQ(data_.GetSiegeRewardRemind(), 1);
  counters.SetDayCount(DAY_COUNT::DAYCOUNT_ID_GCZ_DAILY_REWARD_TIMES, 1);
  EXPECT_EQ(data_.GetSiegeRewardRemind(), 0);
}

}  // namespace
}  // namespace corvanth
