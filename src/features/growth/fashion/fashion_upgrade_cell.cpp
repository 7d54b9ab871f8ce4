/*
 * Draws the piece's own item over a frame chosen by the item's colour, grey at level 0 and with
 * the level in the corner above that. SetRecord first undoes what the last record left, so a
 * reused cell keeps no old number or frame when the new record is empty or its item is unknown.
 */
#include "features/growth/fashion/fashion_upgrade_cell.h"

#include "base/format.h"
#include "framework/resources/res_path.h"
#include "player/items/item_data.h"
#include "ui/controls/number_bar.h"

namespace corvanth {
namespace {

constexpr float kLevelScale = 0.8F;
constexpr int kLevelZ = 20;
constexpr float kCornerInset = 6;

}  // namespace

void FashionUpgradeCell::SetRecord(const std::optional<FashionTipRecord>& record) {
  record_ = record;
  shows_corner_ = false;
  SetRightBottomImageNumText(0);
  // The look's own quality frame stands in for the one every item cell draws.
  SetShowsQuality(false);
  SetCellBg("");
  if (!record) return ClearData();
  const ItemConfig* item = ItemData::GetItemConfig(record->item_id);
  if (!item || item->icon_id <= 0) return ClearData();
  SetCellBg(ResPath::GetCommon(Format("cell_quality_bg%d", item->color)));
  SetData({.item_id = record->item_id, .num = 1});
  const bool activated = record->level > 0;
  SetGray(!activated);
  // Must be set before the next call, which reads it to decide whether the number is visible.
  shows_corner_ = activated;
  SetRightBottomImageNumText(record->level);
}

// The bar is made at the first call, even for 0, and placed by the cell's size at that moment;
// later calls reuse it.
void FashionUpgradeCell::SetRightBottomImageNumText(int number) {
  if (!level_) {
    level_ = Add<NumberBar>("res/xui/common/num_107_", NumberBarGravity::Right);
    level_->SetAnchor({1, 0});
    level_->SetScale(kLevelScale);
    level_->SetZOrder(kLevelZ);
    level_->SetPosition({ContentSize().width - kCornerInset, kCornerInset});
  }
  level_->SetVisible(number != 0 && shows_corner_);
  level_->SetNumber(number);
}

}  // namespace corvanth
