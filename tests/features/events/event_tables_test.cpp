/*
 * Checks three event tables against fixed numbers, through direct row reads and through the rule
 * functions that look rows up. The fixture holds one Table of each kind, so a change to the table
 * content, to how absent fields are filled in, or to a lookup's limits shows here as a different
 * number. Lookups outside their range are expected to give a null row or a price of 0, not the
 * nearest row.
 */
#include "features/events/event_tables/blessing_gather_table.h"
#include "features/events/event_tables/maze_table.h"
#include "features/events/event_tables/mess_battle_table.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

class EventTablesTest : public ClientTest {
 protected:
  Table<BlessingGatherTable> blessing_;
  Table<MazeTable> maze_;
  Table<MessBattleTable> arena_;
};

TEST_F(EventTablesTest, RowsTakeWhatTheyLackFromTheirSheetsDefaultRow) {
  const BlessingGatherPointRow* first = BlessingGatherRules::PointOf(*blessing_, 1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->flush_range, 18);
  EXPECT_EQ(first->man_pos_y, 95);
  EXPECT_EQ(blessing_->box_flush_num.size(), 60U);
  EXPECT_EQ(blessing_->box_flush_num[1].wave_index, 1);
  EXPECT_EQ(blessing_->box_flush_num[59].wave_index, 59);
  EXPECT_EQ(blessing_->box_flush_num[59].num, 66);

  // Asserted because at() throws for an entry that is not there.
  ASSERT_EQ(maze_->jifen_reward.size(), 3U);
  EXPECT_EQ(maze_->jifen_reward.at(2).need_jifen, 8);
  EXPECT_EQ(maze_->jifen_reward.at(1).seq, 1);
  EXPECT_EQ(maze_->jifen_reward.at(0).reward_item.item_id, 22009);

  ASSERT_EQ(arena_->kill_boss_get_score.size(), 5U);
  // Entry 2 starts at rank 3 while entry 1 starts at rank 1, so an index cannot stand in for
  // min_rank.
  EXPECT_EQ(arena_->kill_boss_get_score[2].min_rank, 3);
  EXPECT_EQ(arena_->kill_boss_get_score[1].min_rank, 1);
  EXPECT_EQ(arena_->relive_pos[2].relive_pos_y, 11);
}

TEST_F(EventTablesTest, TheMazePricesEachPurchaseByItsOrdinal) {
  // The first number is how many were bought already: 0 asks for the first purchase's price. Both
  // 2 and 18 give 500, while 19 and -1 have no price left and give 0.
  const std::pair<int, int> cases[] = {{0, 300}, {1, 400}, {2, 500}, {18, 500}, {19, 0}, {-1, 0}};
  for (const auto& [bought, price] : cases) {
    EXPECT_EQ(MazeRules::NextBuyPrice(*maze_, bought), price) << bought;
  }
  EXPECT_EQ(MazeRules::ShowcaseItems(*maze_), (std::vector<int>{26104, 26091, 26415}));
}

TEST_F(EventTablesTest, TheAttendPointIsANumberedPointAndNothingOutsideThem) {
  const std::tuple<int, bool, int> cases[] = {
      {1, true, 100}, {9, true, 170}, {0, false, 0}, {10, false, 0}};
  for (const auto& [draw, found, x] : cases) {
    const BlessingGatherPointRow* point = BlessingGatherRules::AttendPoint(*blessing_, draw);
    ASSERT_EQ(point != nullptr, found) << draw;
    if (point) EXPECT_EQ(point->man_pos_x, x) << draw;
  }
}

TEST_F(EventTablesTest, ArenaRewardsKeepKeyZeroAndBandsHoldBothEnds) {
  const std::vector<ItemDataWrapper> shown = MessBattleRules::InKeyOrder(arena_->other.reward_item);
  ASSERT_EQ(shown.size(), 5U);
  EXPECT_EQ(shown.front().item_id, 22620);
  EXPECT_EQ(shown.back().item_id, 26424);
  // Ranks 19 and 20 are neighbours in different bands, and 49 is the last rank that still has one.
  const std::pair<int, int> cases[] = {{0, 3}, {19, 3}, {20, 2}, {49, 2}};
  for (const auto& [rank, first_count] : cases) {
    const MessBattleRewardRow* band = MessBattleRules::RewardBandOf(*arena_, rank);
    ASSERT_NE(band, nullptr) << rank;
    EXPECT_EQ(band->reward_item.at(0).num, first_count) << rank;
  }
  EXPECT_EQ(MessBattleRules::RewardBandOf(*arena_, 50), nullptr);
  EXPECT_EQ(MessBattleRules::RewardBandOf(*arena_, -1), nullptr);
  EXPECT_EQ(arena_->other.content, "Tue, Thu, Sat 21:00-21:15");
}

}  // namespace
}  // namespace corvanth
