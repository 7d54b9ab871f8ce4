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
  const std::vector<ItemDataWrapper> held = GetDataList();
  for (const ItemDataWrapper& item : items) {
    if (!FindBy(held, &ItemDataWrapper::index, item.index)) Put(next_cell_, item);
  }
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

void DisposalGrid::Discard(const ItemDataWrapper& item, DiscardMethod method) {
  if (!ItemFacts::IsStillInGrid(item)) return;
  const int64_t held = ItemData::Instance().GetItemNumInBagByIndex(item.index);
  BagCtrl::SendDiscardItem(item.index, std::min(item.num, held), item.item_id, held, method);
}

void DisposalGrid::OnTap(int cell) {
  if (const ItemDataWrapper* item = GetData(cell)) on_tap_(ItemDataWrapper(*item), cell);
}

}  // namespace corvanth
