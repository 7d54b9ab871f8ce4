/*
 * Keeps a beast piece beside the base cell's item data, which stays empty, and draws it from the
 * beast table.
 */
#include "features/growth/shen_shou/shen_shou_equip_cell.h"

#include "engine/input/touch.h"
#include "features/growth/shen_shou/shen_shou_ctrl.h"
#include "framework/resources/res_path.h"

namespace corvanth {

void ShenShouEquipCell::SetShenShouData(std::optional<ShenShouEquipItem> piece) {
  piece_ = std::move(piece);
  SetData({});
  const ShenShouData* data = ShenShouData::TryInstance();
  // No piece, no data instance and an unknown id all give a null row and so an empty cell.
  const ShenShouEquipRow* row = piece_ && data ? data->GetShenShouEqCfg(piece_->item_id) : nullptr;
  if (!row) {
    SetItemIcon("");
    SetStars(std::nullopt);
    return;
  }
  SetItemIcon(ResPath::GetItem(row->icon_id), row->quality);
  SetStars(piece_->star_level);
}

bool ShenShouEquipCell::HandleTouch(const Touch& touch) {
  // With a tip to open, the start of a touch skips BaseCell's handling and goes to its base
  // render; later phases still pass through BaseCell.
  if (touch.phase == TouchPhase::kBegan && OpensTip()) {
    return BaseRender<ItemDataWrapper>::HandleTouch(touch);
  }
  return BaseCell::HandleTouch(touch);
}

void ShenShouEquipCell::OnTap() {
  if (!OpensTip()) return;
  if (ShenShouCtrl* beasts = ShenShouCtrl::TryInstance()) beasts->OpenEquipTip(*piece_, tip_from_);
}

}  // namespace corvanth
