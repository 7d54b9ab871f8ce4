#pragma once

#include <functional>
#include <set>

#include "features/common/items/base_cell.h"
#include "features/common/items/container.h"
#include "ui/lists/list_view.h"

namespace corvanth {

enum class BAG_SHOW_TAB { ALL = 1, EQUIP, OTHER };

// The knapsack or the storage as a grid that keeps itself up to date. A tap on an item opens its
// tip, and one on a locked cell offers to open it. The knapsack shows its new stacks marked until
// they are scrolled (or paged) away from or the whole list arrives again.
class ContainerGrid : public BaseGrid<BaseCell> {
 public:
  // How many cells the grid shows; it grows when the count does and never shrinks.
  using CellCount = std::function<int()>;

  // The cells are drawn a few a frame, under `step_group`: the tab that shows the grid puts its
  // group first, so that its own cells fill before those of a tab it has replaced.
  ContainerGrid(Container container, ItemTipOrigin origin, CellCount cells, int step_group = 0);

  void OnPlaced(const LayoutRef& placeholder);
  // A filter closes the gaps between the items that it lets through.
  void SetFilter(BAG_SHOW_TAB filter);
  // Unmarks every new stack.
  void ForgetNewStacks();
  // Whether the cells wear the bag's own marks: new stacks and the shade of a cooling item. The
  // bag tab's grid does while it shows everything; a filtered grid, and a grid beside another
  // container, show their items plain.
  void SetMarksCells(bool marks) { marks_cells_ = marks; }

 private:
  void RefillSoon();
  void Refill();
  void NoteGain(const ItemChange& change);
  void DrawCell(BaseCell& cell, const ItemDataWrapper& item) const;
  void OnTap(int cell) override;
  void OnScroll() override;
  bool IsLocked(int cell) const;

  Container container_;
  ItemTipOrigin origin_;
  CellCount cells_;
  BAG_SHOW_TAB filter_ = BAG_SHOW_TAB::ALL;
  bool marks_cells_ = true;
  std::set<int> new_grids_;
  Token refill_;
  Token question_;
};

}  // namespace corvanth
