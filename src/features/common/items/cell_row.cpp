/*
 * Builds a row of item cells at a placeholder and later fills them by position, through the
 * handles that the first step returns.
 */
#include "features/common/items/cell_row.h"

#include <memory>
#include <string>

#include "engine/nodes/node.h"

namespace corvanth {

std::vector<Handle<BaseCell>> AddCellRow(Node& parent, const CellRowPlace& place) {
  const Size size = place.placeholder.ContentSize();
  const Vec2 anchor = place.placeholder.Anchor();
  const Vec2 corner = place.placeholder.Position();
  // The anchor may lie anywhere in the placeholder: at x 100, width 80 and anchor 0 the centre is
  // 140, while anchor 0.5 leaves it at 100.
  const Vec2 centre{corner.x + size.width * (0.5F - anchor.x),
                    corner.y + size.height * (0.5F - anchor.y)};
  std::vector<Handle<BaseCell>> cells;
  for (int i = 0; i < place.count; ++i) {
    BaseCell& cell = parent.AddChild(std::make_unique<BaseCell>(), place.z_order);
    cell.SetName("cell_reward_" + std::to_string(place.first_number + i));
    cell.SetContentSize(size);
    cell.SetAnchor({0.5F, 0.5F});
    cell.SetPosition({centre.x + place.step * static_cast<float>(i), centre.y});
    cell.SetIsShowTips(true);
    cells.emplace_back(cell);
  }
  return cells;
}

void FillItemCells(std::span<const Handle<BaseCell>> cells,
                   const std::vector<ItemDataWrapper>& items) {
  for (size_t k = 0; k < cells.size(); ++k) {
    BaseCell* cell = cells[k].Get();
    // A cell that is gone still uses up its index, so the items after it keep their places.
    if (cell == nullptr) continue;
    if (k < items.size()) {
      cell->SetData(items[k]);
    } else {
      cell->ClearData();
    }
  }
}

}  // namespace corvanth
