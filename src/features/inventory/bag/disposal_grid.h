#pragma once

#include "features/common/items/base_cell.h"
#include "protocol/knapsack.h"
#include "ui/lists/list_view.h"

namespace corvanth {

// Pieces of the knapsack that are about to be sold or recycled. Each keeps its cell until it
// leaves, so that a second tap never lands on a piece that has moved up.
class DisposalGrid : public BaseGrid<BaseCell> {
 public:
  explicit DisposalGrid(std::function<void(const ItemDataWrapper&, int cell)> on_tap);

  void Clear();
  // Into the cells after the last one used. Those that it holds already stay in their cells.
  void Add(const std::vector<ItemDataWrapper>& items);
  // Into the first empty cells, those that taps or a dropped choice have emptied included.
  void FillGaps(const std::vector<ItemDataWrapper>& items);
  void RemoveIf(const std::function<bool(const ItemDataWrapper&)>& matches);
  // Takes out whatever has left its grid.
  void DropMoved();

  // Nothing is sent for a piece that has left its grid.
  static void Discard(const ItemDataWrapper& item, DiscardMethod method);

 private:
  void OnTap(int cell) override;
  void Put(int cell, const ItemDataWrapper& item);
  // The cell that shows the piece of that knapsack grid.
  std::optional<int> CellOf(int index) const;

  std::function<void(const ItemDataWrapper&, int)> on_tap_;
  int next_cell_ = 0;
};

}  // namespace corvanth
