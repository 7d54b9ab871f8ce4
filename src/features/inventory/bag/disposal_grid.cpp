#include "features/inventory/bag/disposal_grid.h"

#include "features/common/items/item_facts.h"
#include "features/inventory/bag/role_bag_data.h"
#include "player/items/bag_ctrl.h"

namespace corvanth {

DisposalGrid::DisposalGrid(std::function<void(const ItemDataWrapper&, int)> on_tap)
    : on_tap_(std::move(on_tap)) {
  SetRowFactory([] {
    auto cell = std::make_unique<BaseCell>(ItemTip::FROM_BAG);
    cell->SetIsShowTips(false);
    return cell;
  });
  SetRowsTakeTaps(true);
}

void DisposalGrid::Clear() {
  next_cell_ = 0;
  CreateCells(RoleBagData::GetBagOpenNum());
  SetDataList({});
}

void DisposalGrid::Add(const std::vector<ItemDataWrapper>& items) {
  for (const ItemDataWrapper& item : items) {
    const std::optional<int> cell = CellOf(item.index);
    // A piece already shown keeps its cell, with its count as the knapsack has it now.
    if (cell) {
      UpdateOneCell(*cell, item);
    } else {
      Put(next_cell_, item);
    }
  }
}

std::optional<int> DisposalGrid::CellOf(int index) const {
  for (int cell = 0; cell < next_cell_; ++cell) {
    if (GetData(cell) && GetData(cell)->index == index) return cell;
  }
  return std::nullopt;
}

void DisposalGrid::FillGaps(const std::vector<ItemDataWrapper>& items) {
  const std::vector<ItemDataWrapper> held = GetDataList();
  int cell = 0;
  for (const ItemDataWrapper& item : items) {
    if (FindBy(held, &ItemDataWrapper::index, item.index)) continue;
    while (cell < next_cell_ && GetData(cell)) ++cell;
    Put(cell++, item);
  }
}

// The grid has a cell for each open cell of the bag, so the bag's own pieces never overfill it;
// should the bag's count lag behind what it holds, the grid grows rather than hide a piece.
void DisposalGrid::Put(int cell, const ItemDataWrapper& item) {
  if (cell >= GetCount()) ExtendGrid(cell + 1);
  UpdateOneCell(cell, item);
  next_cell_ = std::max(next_cell_, cell + 1);
}

void DisposalGrid::RemoveIf(const std::function<bool(const ItemDataWrapper&)>& matches) {
  for (int cell = 0; cell < next_cell_; ++cell) {
    if (GetData(cell) && matches(*GetData(cell))) UpdateOneCell(cell, std::nullopt);
  }
}

void DisposalGrid::DropMoved() { RemoveIf(std::not_fn(ItemFacts::IsStillInGrid)); }

// The count goes out as the cell shows it. A sale names that count as the client's too, so that
// the server refuses a stack that has changed since; recycling names the knapsack's count.
void DisposalGrid::Discard(const ItemDataWrapper& item, DiscardMethod method) {
  if (!ItemFacts::IsStillInGrid(item)) return;
  const int64_t client_count = method == DiscardMethod::kRecycle
                                   ? ItemData::Instance().GetItemNumInBagByIndex(item.index)
                                   : item.num;
  BagCtrl::SendDiscardItem(item.index, item.num, item.item_id, client_count, method);
}

void DisposalGrid::OnTap(int cell) {
  if (const ItemDataWrapper* item = GetData(cell)) on_tap_(ItemDataWrapper(*item), cell);
}

}  // namespace corvanth
