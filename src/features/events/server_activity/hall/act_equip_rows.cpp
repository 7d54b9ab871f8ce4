/*
 * Fills an equipment reward row as its Kind directs, turning each entry into the record its cell
 * shows before the claim button is settled.
 */
#include "features/events/server_activity/hall/act_equip_rows.h"

#include "features/common/items/base_cell.h"
#include "player/items/equip_data.h"
#include "ui/widgets/button.h"

namespace corvanth {

ItemDataWrapper ActEquipRender::ShownItem(const ItemDataWrapper& entry, Shown shown) {
  if (shown == Shown::kBestLucky) return EquipData::GetItemMaxAttr(entry.item_id);
  ItemDataWrapper item = EquipData::GetItemMaxAttr(entry.item_id, true);
  // The lookup gets only the item id, so the entry's own count and binding are copied over its
  // result.
  item.num = entry.num;
  item.is_bind = entry.is_bind;
  return item;
}

void ActEquipRender::PrepareCell(BaseCell& cell) {
  if (kind_.hides_useless_mark) cell.SetNeedUselessModdal(false);
  cell.SetQualityEffect(kind_.cell_effect);
}

void ActEquipRender::OnFlush() {
  if (!HasData()) return SetVisible(false);
  SetVisible(true);
  SplitLines(kind_.second_line);
  ShowItems(
      [shown = kind_.shown](const ItemDataWrapper& entry) { return ShownItem(entry, shown); });
  // The claim effect is flushed only when ShowClaimButton returns true.
  if (!ShowClaimButton(Button("btn_item_operate"), GetData())) return;
  FlushClaimEffect();
}

}  // namespace corvanth
