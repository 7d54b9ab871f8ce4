/*
 * Watches item changes and, for equipment that was just picked up, applies the player's two
 * clearing settings. Smelting is handed to `smelt_if_spare`, while recycling goes to the server as
 * a discard request through BagCtrl. Both read their limits from the same PickBreakSettings.
 */
#include "player/items/auto_pick_up.h"

#include "player/items/bag_ctrl.h"
#include "player/settings/setting_data.h"

namespace corvanth {
namespace {

using namespace GameEnum;

// Equipment with higher ids is not of the kind that monsters drop.
constexpr int kFirstSpecialEquipId = 10'000;

// Both ends are included, so this relies on the main parts having consecutive enum values.
bool IsMainPart(int sub_type) {
  return sub_type >= EQUIP_TYPE_TOUKUI && sub_type <= EQUIP_TYPE_XIANZHUO;
}

}  // namespace

AutoPickUp::AutoPickUp() {
  // The callback captures `this`, so the object must stay where it is while `listener_` is bound.
  listener_ = ItemData::Instance().changed_at_once.Connect(
      [this](const ItemChange& change) { OnChange(change); });
}

void AutoPickUp::OnChange(const ItemChange& change) const {
  // Only a pick-up that raises the count passes; a move, a use or a gain for another reason is
  // left alone.
  if (change.put_reason != PUT_REASON_TYPE::PUT_REASON_PICK || change.old_num >= change.new_num)
    return;
  const ItemDataWrapper* item = ItemData::Instance().GetGridData(change.index);
  const ItemConfig* config = ItemData::GetItemConfig(change.item_id);
  if (!item || !config || !config->IsEquipment()) return;
  const int sub_type = config->sub_type;
  if (EquipData::IsJLType(sub_type) || EquipData::IsShituEquip(sub_type)) return;

  const SettingData& settings = SettingData::Instance();
  const PickBreakSettings limits = settings.GetPickBreaKData();
  // The order limit is inclusive: with `smelt_order` 4, a piece of order 4 is offered and one of
  // order 5 is kept.
  if (settings.IsOn(GUAJI_SETTING_TYPE::GUAJI_BREAK) && !EquipData::IsTreasureType(sub_type) &&
      config->id < kFirstSpecialEquipId && config->order <= limits.smelt_order) {
    smelt_if_spare(*item);
  }
  if (settings.IsOn(GUAJI_SETTING_TYPE::GUAJI_TREASURE) && !IsMainPart(sub_type) &&
      config->color <= limits.recycle_color) {
    // Discards only what this pick-up added: a count going from 2 to 5 discards 3 and reports 5 as
    // held.
    BagCtrl::SendDiscardItem(change.index, change.new_num - change.old_num, change.item_id,
                             change.new_num, DiscardMethod::kRecycle);
  }
}

}  // namespace corvanth
