/*
 * Shows a container's items in a grid and keeps it current by listening to the item, equipment and
 * role models. Most changes lead through RefillSoon to one Refill, which hands the grid its data,
 * and DrawCell then dresses each cell. `new_grids_` holds item model indices, not cell numbers:
 * NoteGain adds to it, scrolling and a whole new list take from it, and DrawCell reads it.
 */
#include "features/common/items/container_grid.h"

#include "base/timers.h"
#include "features/common/tips/tips_api.h"
#include "framework/time_ctrl.h"
#include "player/items/bag_ctrl.h"
#include "player/role/role_data.h"
#include "protocol/knapsack.h"

namespace corvanth {
namespace {

ItemTipOrigin OriginOf(const ItemDataWrapper& item, ItemTipOrigin usual) {
  // Only bag items that pass GetIsXiaogGui are told apart by time: an `invalid_time` after the
  // server's time gives FROM_NO_GUOQI, an equal or earlier one FROM_GUOQI.
  if (usual != ItemTipOrigin::FROM_BAG || !ItemData::GetIsXiaogGui(item.item_id)) return usual;
  const bool has_time = static_cast<double>(item.invalid_time) > TimeCtrl::GetServerTime();
  return has_time ? ItemTipOrigin::FROM_NO_GUOQI : ItemTipOrigin::FROM_GUOQI;
}

}  // namespace

ContainerGrid::ContainerGrid(Container container, ItemTipOrigin origin, CellCount cells,
                             int step_group)
    : BaseGrid<BaseCell>([this](BaseCell& cell, const auto& item) { DrawCell(cell, item); }),
      container_(container),
      origin_(origin),
      cells_(std::move(cells)) {
  SetRowFactory([origin] {
    auto cell = std::make_unique<BaseCell>(origin);
    // The cell must leave its taps to the grid, whose OnTap opens the tip or offers to unlock.
    cell->SetIsShowTips(false);
    cell->SetLoadsIconInBackground(true);
    return cell;
  });
  SetIsUseStepCalc(true, step_group);
  SetRowsTakeTaps(true);

  const auto refill = [this] { RefillSoon(); };
  ItemData& items = ItemData::Instance();
  Scope& scope = GetScope();
  scope += items.NotifyDataChangeCallBack([this](const ItemChange& change) { NoteGain(change); });
  // A new list may put other stacks at the same indices, so old marks would land on the wrong
  // items.
  scope += items.NotifyDataListChangeCallBack([this] { new_grids_.clear(); });
  scope += items.NotifyAnyChange(refill);
  scope += items.NotifyColddownChangeCallBack(refill);
  scope += EquipData::Instance().NotifyAnyChange(refill);
  scope += RoleData::Instance().NotifyAttrChange(&RoleVo::level, refill);
  scope += GlobalEventSystem::Bind(KnapsackEventType::KNAPSACK_EXTEND_BAG, refill);
  scope += GlobalEventSystem::Bind(KnapsackEventType::KNAPSACK_EXTEND_STORAGE, refill);
}

void ContainerGrid::OnPlaced(const LayoutRef& placeholder) {
  ListCore::OnPlaced(placeholder);
  CreateCells(cells_());
  Refill();
}

void ContainerGrid::SetFilter(BAG_SHOW_TAB filter) {
  filter_ = filter;
  Refill();
  JumpToTop();
}

void ContainerGrid::ForgetNewStacks() {
  new_grids_.clear();
  Refill();
}

void ContainerGrid::RefillSoon() {
  // While a refill is pending further requests add nothing, so a burst of changes costs one
  // refill.
  if (!refill_.Active()) refill_ = GlobalTimerQuest::AddDelayTimer([this] { Refill(); }, 0);
}

void ContainerGrid::Refill() {
  if (const int cells = cells_(); cells > GetCount()) ExtendGrid(cells);
  // Unfiltered items go in keyed by grid, gaps included. A filter packs them: with equipment in
  // bag grids 3 and 7, EQUIP shows it in cells 0 and 1. Code that needs the real grid must
  // therefore read the item's `index`.
  if (filter_ == BAG_SHOW_TAB::ALL) return SetDataMap(container_.Items());
  std::vector<ItemDataWrapper> kept;
  for (auto& [index, item] : container_.Items()) {
    const ItemConfig* config = ItemData::GetItemConfig(item.item_id);
    // An item without a config is dropped under either filter.
    if (config && config->IsEquipment() == (filter_ == BAG_SHOW_TAB::EQUIP)) kept.push_back(item);
  }
  SetDataList(std::move(kept));
}

void ContainerGrid::NoteGain(const ItemChange& change) {
  using enum PUT_REASON_TYPE;
  if (change.reason == GameEnum::DATALIST_CHANGE_REASON_UPDATE) return;
  // Compares this stack with the total held: a stack of 5 is the first when the total is 5, but
  // not when 20 more lie elsewhere and the total is 25.
  const bool is_first_stack =
      change.new_num == ItemData::Instance().GetItemNumInBagById(change.item_id);
  const bool is_announced =
      change.put_reason != PUT_REASON_INVALID && change.put_reason != PUT_REASON_NO_NOTICE;
  // Whatever mark the grid had belonged to its former content. Updates return earlier, so a stack
  // that merely changes its number keeps its mark.
  new_grids_.erase(change.index);
  if (marks_cells_ && change.reason == GameEnum::DATALIST_CHANGE_REASON_ADD &&
      IsBagIndex(change.index) && is_announced && is_first_stack) {
    new_grids_.insert(change.index);
  }
}

// What is scrolled away from has been seen.
void ContainerGrid::OnScroll() {
  const auto grids_in_view = [this] {
    std::set<int> grids;
    for (const BaseCell* cell : GetItems()) {
      if (cell->HasData()) grids.insert(cell->GetData().index);
    }
    return grids;
  };
  // Both views are needed: if grids 0 to 9 were in view and 5 to 14 are now, marks on 0 to 4 go,
  // while one on grid 40, not yet seen, stays.
  const std::set<int> before = grids_in_view();
  ListCore::OnScroll();
  const std::set<int> after = grids_in_view();
  std::erase_if(new_grids_,
                [&](int index) { return before.contains(index) && !after.contains(index); });
}

bool ContainerGrid::IsLocked(int cell) const {
  // A cell past the open count that still holds an item is not locked. Under a filter cell numbers
  // are not grid numbers, so no cell counts as locked.
  return filter_ == BAG_SHOW_TAB::ALL && cell >= container_.OpenCount() && !GetData(cell);
}

void ContainerGrid::DrawCell(BaseCell& cell, const ItemDataWrapper& item) const {
  // The lock and the new flag outlast a change of data, so both are set on every draw, also to
  // false.
  cell.SetOpen(!IsLocked(cell.GetIndex()));
  const bool marks = marks_cells_ && filter_ == BAG_SHOW_TAB::ALL;
  cell.SetNewFlag(marks && cell.HasData() && new_grids_.contains(item.index));
  const ItemConfig* config = ItemData::GetExpenseItemConfig(item.item_id);
  if (marks && config && config->colddown_id > 0 && IsBagIndex(item.index)) {
    cell.SetCoolDown(ItemData::Instance().GetColddownEndTime(config->colddown_id),
                     config->client_colddown);
  }
}

void ContainerGrid::OnTap(int cell) {
  // A locked cell has no data, so after the question the tap ends at the null check below.
  if (IsLocked(cell)) question_ = container_.TryOpenCell(cell);
  const ItemDataWrapper* shown = GetData(cell);
  // The cell may be a frame behind the model.
  const ItemDataWrapper* item = shown ? ItemData::Instance().GetGridData(shown->index) : nullptr;
  if (!item) return;
  // A new stack stays marked until its page is left or the whole list changes, not when tapped.
  tips::OpenItem(*item, OriginOf(*item, origin_));
}

}  // namespace corvanth
