#pragma once

#include <span>
#include <vector>

#include "base/handle.h"
#include "features/common/items/base_cell.h"

namespace corvanth {

class Node;

// Where a row of item cells stands: the first is centred on the placeholder, each next `step`
// points to the right of the last, above the parent's other content at `z_order`.
struct CellRowPlace {
  const Node& placeholder;
  int count = 0;
  float step = 0;
  int z_order = 0;
  int first_number = 0;  // The cells are named "cell_reward_N" from this number on.
};

// Adds the row of cells, each the placeholder's size and showing its tip when tapped, to `parent`.
std::vector<Handle<BaseCell>> AddCellRow(Node& parent, const CellRowPlace& place);

// Gives each cell the item of its place in `items`; a cell past the last item is emptied.
void FillItemCells(std::span<const Handle<BaseCell>> cells,
                   const std::vector<ItemDataWrapper>& items);

}  // namespace corvanth
