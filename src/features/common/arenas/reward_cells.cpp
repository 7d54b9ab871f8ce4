/*
 * Fills a span of handles with new item cells that copy a placeholder's anchor, size and height.
 */
#include "features/common/arenas/reward_cells.h"

#include "base/format.h"
#include "engine/nodes/node.h"

namespace corvanth {

void LayRewardCells(Node& parent, const Node& placeholder, float spacing,
                    const std::vector<ItemDataWrapper>& rewards,
                    std::span<Handle<BaseCell>> cells) {
  // The span sets how many cells are made: with three handles and five rewards, the last two
  // rewards are not shown.
  for (size_t k = 0; k < cells.size(); ++k) {
    BaseCell& cell = parent.Add<BaseCell>();
    cell.SetName(Format("cell_reward_%d", static_cast<int>(k)));
    cell.SetAnchor(placeholder.Anchor());
    cell.SetContentSize(placeholder.ContentSize());
    cell.SetPosition(
        {placeholder.Position().x + spacing * static_cast<float>(k), placeholder.Position().y});
    if (k < rewards.size()) cell.SetData(rewards[k]);
    cells[k] = cell;
  }
}

}  // namespace corvanth
