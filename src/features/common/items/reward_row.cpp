/*
 * Keeps one cell for each valid item, reusing those of the last list, and scales them to fit one
 * line. SetDataList ends in OnResize, since a new count changes both scale and positions.
 */
#include "features/common/items/reward_row.h"

#include "base/format.h"

namespace corvanth {
namespace {

constexpr float kGap = 8;

}  // namespace

void RewardRow::SetDataList(std::span<const ItemDataWrapper> items) {
  size_t used = 0;
  for (const ItemDataWrapper& item : items) {
    if (item.item_id <= 0) continue;
    if (used == cells_.size()) {
      cells_.push_back(&Add<BaseCell>(origin_));
      cells_.back()->SetName(Format("cell_%d", cells_.size()));
    }
    cells_[used++]->SetData(item);
  }
  for (; cells_.size() > used; cells_.pop_back()) cells_.back()->RemoveFromParent();
  OnResize();
}

void RewardRow::SetCosts(std::span<const ItemDataWrapper> costs) {
  SetDataList(costs);
  // Costs are read back from the cells, because entries left out would put the two lists out of
  // step.
  for (BaseCell* cell : cells_) cell->SetCost(ItemDataWrapper(cell->GetData()));
}

void RewardRow::OnResize() {
  if (cells_.empty()) return;
  const Size room = ContentSize();
  const float pitch = BaseCell::SIZE + kGap;
  // The last cell has no gap after it: three cells take 3 * SIZE + 16.
  const float width = pitch * static_cast<float>(cells_.size()) - kGap;
  const float scale = std::min({1.0F, room.width / width, room.height / BaseCell::SIZE});
  // With 100 to spare, a centred row starts at 50 and a right-aligned one at 100.
  const float spare = room.width - width * scale;
  float x = align_ == HAlign::kLeft ? 0 : (align_ == HAlign::kCenter ? spare / 2 : spare);
  for (BaseCell* cell : cells_) {
    cell->SetAnchor({0, 0.5});
    cell->SetScale(scale);
    cell->SetPosition({x, room.height / 2});
    x += pitch * scale;
  }
}

}  // namespace corvanth
