/*
 * Builds the row's cells once from its numbered placeholders, then reuses them for whatever items
 * are shown next. Create must come before Fill, which adds no cells of its own.
 */
#include "features/common/items/reward_cells.h"

#include <string>

namespace corvanth {
namespace {

constexpr int kCellZOrder = 100;

}  // namespace

void RewardCells::Create(RenderNode& row) {
  for (int k = 0;; ++k) {
    const std::string placeholder = "ph_show_" + std::to_string(k);
    // The first gap ends the search: a layout with 0, 1 and 3 gets two cells.
    if (row.FindNode(placeholder) == nullptr) break;
    BaseCell& cell = row.Place<BaseCell>(placeholder);
    cell.SetName("cell_show_" + std::to_string(k));
    cell.SetZOrder(kCellZOrder);
    cell.SetIsShowTips(true);
    cells_.emplace_back(cell);
  }
}

void RewardCells::Fill(const std::vector<ItemDataWrapper>& items) {
  for (size_t k = 0; k < cells_.size(); ++k) {
    BaseCell* cell = cells_[k].Get();
    if (cell == nullptr) continue;
    const bool shown = k < items.size();
    cell->SetVisible(shown);
    if (shown) {
      cell->SetData(items[k]);
    } else {
      // A cell left over from a longer list must not keep its old item.
      cell->ClearData();
    }
  }
}

const BaseCell* RewardCells::Cell(int k) const {
  if (k < 0 || k >= Count()) return nullptr;
  return cells_[static_cast<size_t>(k)].Get();
}

}  // namespace corvanth
