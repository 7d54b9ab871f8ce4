/*
 * Sizes the bag's grids, looks up smelting and decomposition rows, and picks the equipment that
 * may be smelted, sold off or recycled. The three list methods share one walk over the knapsack,
 * EquipmentInBag, and differ only in the test they hand it. They return copies taken at the time
 * of the call, so a list kept across a bag change is out of date.
 */
#include "features/inventory/bag/role_bag_data.h"

#include "base/maths.h"
#include "player/items/equip_data.h"
#include "protocol/knapsack.h"

namespace corvanth {
namespace {

constexpr int kColumns = 9;
constexpr int kLeastCells = 225;
constexpr size_t kMostSmelted = 8;
constexpr int kLastSoldOffId = 8000;

// Skips entries outside the bag's index range and items without a config, so `matches` can rely on
// a valid equipment config.
std::vector<ItemDataWrapper> EquipmentInBag(
    const std::function<bool(const ItemDataWrapper&, const ItemConfig&)>& matches) {
  std::vector<ItemDataWrapper> pieces;
  for (const auto& [index, item] : ItemData::Instance().GetBagDataList()) {
    const ItemConfig* config = IsBagIndex(index) ? ItemData::GetItemConfig(item.item_id) : nullptr;
    if (config && config->IsEquipment() && matches(item, *config)) pieces.push_back(item);
  }
  return pieces;
}

bool IsSpiritOrRebirth(const ItemConfig& config) {
  return EquipData::IsJLType(config.sub_type) || EquipData::IsZhuanshnegEquipType(config.sub_type);
}

}  // namespace

int RoleBagData::GetBagOpenNum() {
  // One spare row is added after rounding up: a highest index of 229 means 230 cells, 26 rows,
  // shown as 27 rows or 243 cells. A highest index of 199 gives 216, which the minimum raises to
  // 225.
  const int rows = CeilToInt(Ratio(ItemData::Instance().GetBagMaxIndex() + 1, kColumns)) + 1;
  return std::min(std::max(rows * kColumns, kLeastCells), COMMON_CONSTS::MAX_BAG_COUNT);
}

const ShenluLevelRow* RoleBagData::GetShenluCfgByLevel(int level) const {
  return FindBy(shenlu_->shenlu_level_cfg, &ShenluLevelRow::level, level);
}

int64_t RoleBagData::GetEquipExp(int equip_level) const {
  const auto* row = FindBy(shenlu_->equip_exp_cfg, &ShenluExpRow::equip_level, equip_level);
  return row ? row->add_exp : 0;
}

std::vector<ItemDataWrapper> RoleBagData::GetCanForgeEquipList(bool without_better) {
  auto pieces = EquipmentInBag([&](const ItemDataWrapper& item, const ItemConfig& config) {
    // These kinds are refused even when better pieces are allowed in.
    if (IsSpiritOrRebirth(config) || EquipData::IsTreasureType(config.sub_type)) return false;
    return !without_better || !EquipData::Instance().GetIsBetterEquip(item);
  });
  // Taking the smaller size means this only ever cuts the list; a plain resize to eight would pad
  // a short one with blank items.
  pieces.resize(std::min(pieces.size(), kMostSmelted));
  return pieces;
}

// The picked-up piece is weighed with its own rolls, not as a bare record of its id: weighed bare,
// a piece whose rolls make it better than the worn one would go into the furnace.
bool RoleBagData::GetItemCanForge(const ItemDataWrapper& item) {
  const ItemConfig* config = ItemData::GetItemConfig(item.item_id);
  return config && config->IsEquipment() && !EquipData::IsTreasureType(config->sub_type) &&
         !EquipData::Instance().GetIsBetterEquip(item);
}

const DecomposeRow* RoleBagData::GetCanDecompose(int item_id) const {
  return FindBy(decompose_->decompose, &DecomposeRow::item_id, item_id);
}

std::vector<ItemDataWrapper> RoleBagData::GetAutoSellGrid() {
  return EquipmentInBag([](const ItemDataWrapper& item, const ItemConfig& config) {
    // Both limits must hold, and the id limit is inclusive: 8000 is sold, 8001 is kept.
    return config.color < GameEnum::ITEM_COLOR_PURPLE && item.item_id <= kLastSoldOffId;
  });
}

std::vector<ItemDataWrapper> RoleBagData::GetRecyclable(int color) {
  return EquipmentInBag([color](const ItemDataWrapper&, const ItemConfig& config) {
    return config.color == color && !IsSpiritOrRebirth(config);
  });
}

}  // namespace corvanth
