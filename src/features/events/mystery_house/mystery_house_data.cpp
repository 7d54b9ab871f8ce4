/*
 * Looks up a task's reward row by task number, through one search shared by both tables; a number
 * without a row gives null, so callers must check.
 */
#include "features/events/mystery_house/mystery_house_data.h"

#include <algorithm>

namespace corvanth {
namespace {

template <typename Row>
const Row* RowOfTask(const std::vector<Row>& rows, int task_count) {
  // The first matching row wins, and the pointer leads into the table's own vector.
  const auto found = std::ranges::find(rows, task_count, &Row::task_count);
  return found == rows.end() ? nullptr : &*found;
}

}  // namespace

const MysteryBuyItemRow* MysteryHouseData::GetBuyItemCfg(int task_count) const {
  return RowOfTask(table_->buy_item, task_count);
}

const MysteryCapRewardRow* MysteryHouseData::GetCapRewardCfg(int task_count) const {
  return RowOfTask(table_->capability_reward, task_count);
}

}  // namespace corvanth
