/*
 * Turns item-table rows into what a role receives or wears. Gift slots are read through a lookup
 * that gives 0 past a column's end, then filtered by base profession: plain gifts by slot
 * position, star gifts by each piece's own config, which the caller's lookup supplies. Nothing
 * here keeps state between calls.
 */
#include "protocol/item_config.h"

#include "base/maths.h"

namespace corvanth {
namespace {

constexpr int kGiftSlotCount = 20;
constexpr int kProfSlotCount = 4;

template <typename T>
T OrZero(const std::vector<T>& column, int slot) {
  return At(column, slot) ? column[slot] : 0;
}

}  // namespace

ItemDataWrapper GiftSlots::Slot(int slot) const {
  return {.item_id = OrZero(item_ids, slot),
          .num = OrZero(item_nums, slot),
          .is_bind = OrZero(item_binds, slot)};
}

std::vector<ItemDataWrapper> GiftSlots::ContentsFor(int base_prof) const {
  std::vector<ItemDataWrapper> contents;
  for (int slot = 0; slot < kGiftSlotCount; ++slot) {
    const ItemDataWrapper item = Slot(slot);
    // Professions count from 1 and slots from 0: with base_prof 2, slot 1 stays, slots 0, 2 and 3
    // drop out, and later slots are not filtered.
    const bool is_for_another =
        is_check_prof != 0 && slot < kProfSlotCount && slot + 1 != base_prof;
    if (item.item_id != 0 && item.num != 0 && !is_for_another) contents.push_back(item);
  }
  return contents;
}

std::vector<ItemDataWrapper> StarGiftRow::StarContentsFor(
    int base_prof, const std::function<const ItemConfig*(int)>& find_item) const {
  // The four professions' variants of one piece count as one item.
  const int slot_count = is_check_prof != 0 ? item_num + kProfSlotCount - 1 : item_num;
  std::vector<ItemDataWrapper> contents;
  // With item_num 3 and the profession check on, 3 + 4 - 1 = 6 slots are read; the cap stops a
  // larger item_num at 20.
  for (int slot = 0; slot < std::min(slot_count, kGiftSlotCount); ++slot) {
    ItemDataWrapper item = Slot(slot);
    const ItemConfig* config = find_item(item.item_id);
    if (!config) continue;
    if (config->IsEquipment()) {
      // The piece's limit_prof decides here, not its slot, so equipment open to any profession
      // passes.
      if (is_check_prof != 0 && !config->SuitsProf(base_prof)) continue;
      item.has_param = 1;
      item.param.star_level = OrZero(stars, slot);
    }
    contents.push_back(item);
  }
  return contents;
}

Attribute ItemConfig::Attributes() const {
  return {.max_hp = max_hp,
          .gong_ji = gong_ji,
          .fang_yu = fang_yu,
          .po_jia = po_jia,
          .ming_zhong = ming_zhong,
          .shan_bi = shan_bi,
          .bao_ji = bao_ji,
          .jian_ren = jian_ren};
}

int EquipIndexOfType(int sub_type) {
  using namespace GameEnum;
  // Within each family, sub types and indexes run in the same order.
  if (sub_type >= EQUIP_TYPE_TOUKUI && sub_type <= EQUIP_TYPE_HUNJIE) {
    return EQUIP_INDEX_TOUKUI + sub_type - EQUIP_TYPE_TOUKUI;
  }
  if (sub_type >= E_TYPE_SHITU_TOUKUI && sub_type <= E_TYPE_SHITU_JIEZHI) {
    return E_INDEX_SHITU_TOUKUI + sub_type - E_TYPE_SHITU_TOUKUI;
  }
  const bool is_rebirth = sub_type >= E_TYPE_ZHUANSHENG_1 && sub_type <= E_TYPE_ZHUANSHENG_10;
  // These types serve as their own index, so renumbering them also moves where they are worn.
  return is_rebirth || sub_type == EQUIP_TYPE_XIAOGUI ? sub_type : -1;
}

}  // namespace corvanth
