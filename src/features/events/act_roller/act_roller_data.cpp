/*
 * Reads the winners from the server's record and the price and cells from the table on each call,
 * caching nothing.
 */
#include "features/events/act_roller/act_roller_data.h"

#include <algorithm>

namespace corvanth {

std::vector<LuckyRollWinner> ActRollerData::GetWinnerInfo() const {
  // Sorted on a copy; winners with equal times keep the server's order.
  std::vector<LuckyRollWinner> winners = roller_info->winner_list;
  std::ranges::stable_sort(winners, std::greater{}, &LuckyRollWinner::time_stamp);
  return winners;
}

std::optional<LuckyRollOtherRow> ActRollerData::GetOtherCfg() const {
  if (table_->other.empty()) return std::nullopt;
  return table_->other.front();
}

int64_t ActRollerData::GetRollCost(bool ten) const {
  const std::optional<LuckyRollOtherRow> other = GetOtherCfg();
  const int64_t one = other ? other->lucky_roll_unit_roll_consume_gold : 0;
  // A unit price of 5 gives 50 for ten.
  return ten ? one * kTenRolls : one;
}

std::optional<int> ActRollerData::PositionOfSeq(int seq) const {
  const std::vector<LuckyRollCellRow>& rows = table_->lucky_roll;
  const auto found = std::ranges::find(rows, seq, &LuckyRollCellRow::seq);
  if (found == rows.end()) return std::nullopt;
  // The row's index is the position: with seqs 4, 7, 9, seq 7 gives 1.
  return static_cast<int>(found - rows.begin());
}

}  // namespace corvanth
