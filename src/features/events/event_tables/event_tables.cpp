/*
 * Looks up rows and lists in the event tables by plain linear search, changing nothing. A row that
 * is not found gives null or 0; a row pointer points into the caller's table and lasts only as
 * long as that row.
 */
#include <algorithm>

#include "features/events/event_tables/blessing_gather_table.h"
#include "features/events/event_tables/maze_table.h"
#include "features/events/event_tables/mess_battle_table.h"

namespace corvanth {

const BlessingGatherPointRow* BlessingGatherRules::PointOf(const BlessingGatherTable& table,
                                                           int pos) {
  const auto found = std::ranges::find(table.flush_pos, pos, &BlessingGatherPointRow::pos);
  return found == table.flush_pos.end() ? nullptr : &*found;
}

const BlessingGatherPointRow* BlessingGatherRules::AttendPoint(const BlessingGatherTable& table,
                                                               int draw) {
  // Bounded by kPointCount, not by the rows: draw 9 passes, yet still gives null when no row has
  // pos 9.
  if (draw < 1 || draw > kPointCount) return nullptr;
  return PointOf(table, draw);
}

int MazeRules::NextBuyPrice(const MazeTable& table, int bought) {
  if (bought < 0) return 0;
  // Matches the purchase about to be made: bought 2 looks for buy_times 3.
  const auto found = std::ranges::find(table.buy_times, bought + 1, &MazeBuyTimesRow::buy_times);
  return found == table.buy_times.end() ? 0 : found->gold;
}

std::vector<int> MazeRules::ShowcaseItems(const MazeTable& table) {
  return {table.other.item1, table.other.item2, table.other.item3};
}

std::vector<ItemDataWrapper> MessBattleRules::InKeyOrder(
    const std::map<int, ItemDataWrapper>& items) {
  std::vector<ItemDataWrapper> ordered;
  ordered.reserve(items.size());
  // A std::map iterates by ascending key, so no sort is needed.
  for (const auto& [key, item] : items) ordered.push_back(item);
  return ordered;
}

const MessBattleRewardRow* MessBattleRules::RewardBandOf(const MessBattleTable& table, int rank) {
  const auto holds = [rank](const MessBattleRewardRow& row) {
    // Where bands overlap, the first in table order wins.
    return row.min_rank <= rank && rank <= row.max_rank;
  };
  const auto found = std::ranges::find_if(table.reward, holds);
  return found == table.reward.end() ? nullptr : &*found;
}

}  // namespace corvanth
