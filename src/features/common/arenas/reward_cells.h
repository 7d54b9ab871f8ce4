#pragma once

#include <span>
#include <vector>

#include "base/handle.h"
#include "features/common/items/base_cell.h"

namespace corvanth {

class Node;

// A row of item cells under parent: the first where the placeholder stands, each next one spacing
// to the right, holding the rewards in order; a cell past the last reward stays empty.
void LayRewardCells(Node& parent, const Node& placeholder, float spacing,
                    const std::vector<ItemDataWrapper>& rewards, std::span<Handle<BaseCell>> cells);

}  // namespace corvanth
