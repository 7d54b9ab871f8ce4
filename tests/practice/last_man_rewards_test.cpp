#include "features/dungeons/daily/daily_data.h"
#include "features/events/last_man_standing/yi_zhan_dao_di_data.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

using LastManRewardsTest = PracticeTest;

// The item that both the place bands and the score rows pay.
constexpr int kSpiritJade = 22000;

int64_t JadeIn(const std::vector<ItemDataWrapper>& items) {
  int64_t jade = 0;
  for (const ItemDataWrapper& item : items) {
    if (item.item_id == kSpiritJade) jade += item.num;
  }
  return jade;
}

// The battle's close ends it in the text panel and pays the final place's band and the score row
// that the panel lists; a battle opened and closed again while the player stands in the arena
// without entering it pays nothing more.
TEST_F(LastManRewardsTest, TheCloseShowsThePlaceAndPaysItsRewardsOnce) {
  Play(
      "enter veteran\nwait 3\n/gm yizhandaodi:open\nuntil YiZhanDaoDiView/btn_action\n"
      "tap YiZhanDaoDiView/btn_action\nuntil YiZhanDaoDiSkillView/layout_skill1\nwait 6");
  const YiZhanDaoDiData& data = YiZhanDaoDiData::Instance();
  ASSERT_TRUE(data.GetYizhandaodiInfo());
  const int64_t before = DailyData::GetItemNumInBag(kSpiritJade);

  Play("/gm yizhandaodi:close\nuntil FuBenTxtEndView\nwait 1");
  const int rank = data.GetYizhandaodiRank();
  const int score = data.GetYizhandaodiInfo()->self_score;
  ASSERT_GT(rank, 0);
  const Table<YiZhanDaoDiConfigTable> table;
  const YiZhanDaoDiRankRewardRow* band = table->RankRewardOf(rank);
  const YiZhanDaoDiScoreRewardRow* step = table->ScoreStepOf(score);
  ASSERT_NE(band, nullptr);
  ASSERT_NE(step, nullptr);
  const int64_t paid = JadeIn(band->item_id) + JadeIn(step->reward_item);
  ASSERT_GT(paid, 0);
  EXPECT_EQ(DailyData::GetItemNumInBag(kSpiritJade), before + paid);

  Play("/gm yizhandaodi:open\nwait 2\n/gm yizhandaodi:close\nwait 2");
  EXPECT_EQ(DailyData::GetItemNumInBag(kSpiritJade), before + paid);
}

// Bands take every place down to their own, and none past the last.
TEST(LastManTable, EachPlaceFallsInTheFirstBandThatReachesIt) {
  YiZhanDaoDiConfigTable table;
  table.rank_reward = {{.rank = 1}, {.rank = 5}, {.rank = 20}};
  const struct {
    int rank;
    int band;  // -1: none.
  } ranks[] = {{0, -1}, {1, 1}, {2, 5}, {5, 5}, {6, 20}, {20, 20}, {21, -1}};
  for (const auto& [rank, band] : ranks) {
    const YiZhanDaoDiRankRewardRow* row = table.RankRewardOf(rank);
    EXPECT_EQ(row ? row->rank : -1, band) << "place " << rank;
  }
}

}  // namespace
}  // namespace corvanth
