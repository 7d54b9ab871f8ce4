#include <vector>

#include "features/arenas/kuafu_shuijing/kuafu_shuijing_data.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

class KuafuShuiJingTest : public ClientTest {
 protected:
  KuafuShuiJingData data_;
};

// The first table has one layer; the upper one is only in the second.
TEST_F(KuafuShuiJingTest, TheUpperLayerIsMissingFromTheFirstTableAndPricedInTheSecond) {
  ASSERT_NE(data_.GetLayerCfg(1), nullptr);
  EXPECT_EQ(data_.GetLayerCfg(1)->scene_id, 750);
  EXPECT_EQ(data_.GetLayerCfg(2), nullptr);
  EXPECT_EQ(data_.GetLayerCfg(0), nullptr);
  EXPECT_EQ(data_.GetMaxLayer(), 0);
  EXPECT_EQ(data_.GetUpLayerScore(0), 0);
  EXPECT_EQ(data_.GetUpLayerScore(1), 0);
  EXPECT_EQ(data_.GetDirectEnterCost(), 100);
  EXPECT_EQ(data_.GetBuyBuffCost(), 20);
  EXPECT_EQ(data_.GetGatherTimes(), 10);
  const auto second = ConfigManager::GetAutoConfig<CrossShuiJingSecondTable>();
  ASSERT_EQ(second->layer.size(), 2U);
  EXPECT_EQ(second->layer[1].scene_id, 751);
  EXPECT_EQ(second->layer[1].need_score, 150);
  EXPECT_EQ(second->other.front().gather_times, 30);
}

TEST_F(KuafuShuiJingTest, EachFinalPositionUpToTheLastBandHasItsGift) {
  const std::vector<CrossShuiJingRankReward> rewards = data_.GetRankRewardInfo();
  ASSERT_EQ(rewards.size(), 20U);
  const struct {
    int position;
    int gift;
  } cases[] = {{1, 28661},  {2, 28662},  {5, 28662}, {6, 28663},
               {10, 28663}, {11, 28664}, {20, 28664}};
  for (const auto& c : cases) {
    const CrossShuiJingRankReward& reward = rewards[static_cast<size_t>(c.position - 1)];
    EXPECT_EQ(reward.index, c.position);
    ASSERT_FALSE(reward.reward_item.empty()) << c.position;
    EXPECT_EQ(reward.reward_item.front().item_id, c.gift) << c.position;
  }
}

// The seventh kind names no gather and takes the default row's.
TEST_F(KuafuShuiJingTest, GatherRowsTakeWhatTheyOmitFromTheDefaultRow) {
  const auto table = ConfigManager::GetAutoConfig<CrossShuiJingTable>();
  ASSERT_EQ(table->gather.size(), 10U);
  EXPECT_EQ(table->gather[7].gather_type, 7);
  EXPECT_EQ(table->gather[7].gather_id, 191);
  EXPECT_EQ(table->gather[7].stone_num, 1);
  EXPECT_EQ(table->gather[1].gather_time, 8);
  // The four stones the follow panel shows are those of kinds 1, 4, 0 and 3.
  const std::vector<int> stones = {table->gather[1].stone_id, table->gather[4].stone_id,
                                   table->gather[0].stone_id, table->gather[3].stone_id};
  EXPECT_EQ(stones, (std::vector<int>{26324, 26321, 26323, 26320}));
  EXPECT_EQ(table->score_reward[1].shengwang, 10000);
  EXPECT_EQ(table->flush_point.size(), 23U);
}

}  // namespace
}  // namespace corvanth
