/*
 * Shared drawing helpers for the pages: they hold no state, and each call works only on the cell
 * and label passed in or on the bag.
 */
#include "features/growth/equip_shen/shen_page_parts.h"

#include "base/format.h"
#include "engine/nodes/label.h"
#include "features/growth/equip_shen/shen_equip_cell.h"
#include "framework/constants/colors.h"
#include "framework/resources/ui_folders.h"
#include "player/items/item_data.h"

namespace corvanth::ShenPageParts {

ShenEquipCell& PlacePartCell(const LayoutNodes& page, std::string_view placeholder) {
  ShenEquipCell& cell = page.Place<ShenEquipCell>(placeholder);
  cell.SetCellBg(ResPath::GetCommon("cell_102"));
  return cell;
}

void ShowStuff(BaseCell& cell, Label& count, int stuff_id, int stuff_num) {
  cell.SetData({.item_id = stuff_id});
  const int64_t held = ItemData::Instance().GetItemNumInBagById(stuff_id);
  count.Set(Format("%d/%d", held, stuff_num));
  // Holding 5 of 5 is enough and shows green; 4 of 5 shows red.
  count.SetColor(held < stuff_num ? COLOR3B::RED : COLOR3B::GREEN);
}

void ClearStuff(BaseCell& cell, Label& count) {
  cell.ClearData();
  count.Set("");
}

Token WatchBag(std::function<void()> on_change) {
  // The returned token carries the subscription, so the caller must keep it; the pages add it to
  // UntilHidden.
  return ItemData::Instance().NotifyDataChangeCallBack(
      [on_change = std::move(on_change)](const ItemChange&) { on_change(); });
}

void SetQualityName(Label& label, std::string_view name, int value) {
  label.Set(name);
  label.SetColor(ShenQualityColor(value));
}

}  // namespace corvanth::ShenPageParts
