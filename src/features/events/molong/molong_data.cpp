/*
 * These are lookups over the reward and move tables, combined with the lap number from the
 * server's info. Returned rows point into the table and are not copies.
 */
#include "features/events/molong/molong_data.h"

#include <algorithm>

#include "base/maths.h"

namespace corvanth {

const MolongRewardRow* MolongData::GetRewardByGrid(int grid) const {
  const auto row = std::ranges::find(table_->reward, grid, &MolongRewardRow::grid);
  return row == table_->reward.end() ? nullptr : &*row;
}

const MolongRewardRow* MolongData::GetGrandReward() const {
  // In lap 0 this looks up grid 30, in lap 2 grid 32. The sum is made in 64 bits and clamped, so a
  // huge lap cannot overflow.
  const MolongRewardRow* lap =
      GetRewardByGrid(ClampToInt(int64_t{Grid_Count} + GetMolongInfo().curr_loop));
  return lap ? lap : GetRewardByGrid(Grid_Count);
}

int64_t MolongData::GetAllConsumeByStep(int step) const {
  int64_t gold = 0;
  for (const MolongMoveRow& row : table_->move) {
    // Each match overwrites the last, with no summing, so the rows must be in ascending step
    // order.
    if (row.step <= step) gold = row.consume_gold;
  }
  return gold;
}

const MolongRewardRow* MolongData::GetNextRewardByGrid(int position) const {
  const std::vector<MolongRewardRow>& rows = table_->reward;
  if (rows.empty()) return nullptr;
  const auto next = std::ranges::find_if(rows, [position](const MolongRewardRow& row) {
    return row.grid > position && row.HasReward();
  });
  if (next == rows.end()) return &rows.front();
  if (next->grid < Grid_Count) return &*next;
  // The sheet's position grid + lap, counted from 1, is the lap's grand reward.
  const int64_t lap_row = int64_t{next->grid} + GetMolongInfo().curr_loop - 1;
  const bool listed = lap_row >= 0 && lap_row < static_cast<int64_t>(rows.size());
  return listed ? &rows[static_cast<size_t>(lap_row)] : &*next;
}

int MolongData::GetMolongRoundNum() const {
  // With 33 rows this gives 4 laps: grid 30's row and three more.
  return std::max(static_cast<int>(table_->reward.size()) - (Grid_Count - 1), 0);
}

}  // namespace corvanth
