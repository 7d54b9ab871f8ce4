// The forging lookups that other features read, and the synthesis selection.

#include <algorithm>

#include "base/maths.h"
#include "features/growth/equipment/equipment_data.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_data.h"
#include "protocol/game_enum.h"

namespace corvanth {
namespace {

using namespace GameEnum;

// The sub types of the pieces that the synthesis selection offers.
constexpr int kHeChengKinds[] = {EQUIP_TYPE_HUFU, EQUIP_TYPE_MIANJIA, EQUIP_TYPE_XIANGLIAN_1,
                                 EQUIP_TYPE_DIAOZHUI};

// The bonus tables share one row type, so the two column pointers say which fields are the key in
// a given table. Both must match for a row to be found.
template <typename Rows, typename First, typename Second>
auto FindByPair(const Rows& rows, First first, int first_value, Second second, int second_value) {
  return FindIf(rows, [&](const auto& row) {
    return row.*first == first_value && row.*second == second_value;
  });
}

// An item without a config is never offered, as its sub type can't be known.
bool IsHeChengKind(int item_id) {
  const ItemConfig* config = ItemData::GetItemConfig(item_id);
  return config && Contains(kHeChengKinds, config->sub_type);
}

}  // namespace

const ShenhuaRow* EquipmentData::GetShenHuaCfg(int old_equip_id) const {
  return FindBy(lookups_->shenhua, &ShenhuaRow::old_equip_id, old_equip_id);
}

const ForgeBonusRow* EquipmentData::GetStrengthCfg(int strength_level, int equip_type) const {
  return FindByPair(lookups_->strength_base, &ForgeBonusRow::strength_level, strength_level,
                    &ForgeBonusRow::equip_type, equip_type);
}

const ForgeBonusRow* EquipmentData::GetShengxingCfg(int star_level, int equip_type) const {
  return FindByPair(lookups_->up_star, &ForgeBonusRow::star_level, star_level,
                    &ForgeBonusRow::equip_type, equip_type);
}

// Keyed by the piece that goes in, not by the one that comes out. GetComposeCfgByEquipId forwards
// here, so a change of key affects both.
const EquipComposeRow* EquipmentData::GetLevelupCfg(int old_equip_id) const {
  return FindBy(lookups_->compose, &EquipComposeRow::old_equip_id, old_equip_id);
}

// Searches the same table as GetEquipShenZhuCfgByIndexAndLevel, but by the piece's type instead of
// its equip index. The two numbers aren't interchangeable.
const ForgeBonusRow* EquipmentData::GetShenzhuCfg(int shenzhu_level, int equip_type) const {
  return FindByPair(lookups_->shenzhu, &ForgeBonusRow::equip_type, equip_type,
                    &ForgeBonusRow::shenzhu_level, shenzhu_level);
}

const ForgeBonusRow* EquipmentData::GetEquipShenZhuCfgByIndexAndLevel(int equip_index,
                                                                      int shenzhu_level) const {
  return FindByPair(lookups_->shenzhu, &ForgeBonusRow::equip_index, equip_index,
                    &ForgeBonusRow::shenzhu_level, shenzhu_level);
}

const ForgeBonusRow* EquipmentData::GetFulingCfg(int fuling_level) const {
  return FindBy(lookups_->equip_fuling, &ForgeBonusRow::fuling_level, fuling_level);
}

const ForgeBonusRow* EquipmentData::GetQualityCfg(int quality, int equip_type) const {
  return FindByPair(lookups_->legend, &ForgeBonusRow::quality, quality, &ForgeBonusRow::equip_type,
                    equip_type);
}

const XianpinRow* EquipmentData::GetXianpinCfg(int xianpin_type) const {
  return FindBy(lookups_->xianpin, &XianpinRow::xianpin_type, xianpin_type);
}

const ForgeBonusRow* EquipmentData::GetFumoCfg(int id, int equip_type) const {
  return FindByPair(lookups_->fumo, &ForgeBonusRow::id, id, &ForgeBonusRow::equip_type, equip_type);
}

EquipForgeBonus EquipmentData::GetForgeBonus(int sub_type, const ItemParamData& param) const {
  using CommonDataManager::GetAttributteByClass;
  // The sub type serves as equip_type in all three lookups, each paired with its own level or
  // quality from the piece's params. Star level plays no part in this sum.
  return {.strength = GetAttributteByClass(GetStrengthCfg(param.strengthen_level, sub_type)),
          .quality = GetAttributteByClass(GetQualityCfg(param.quality, sub_type)),
          .shenzhu = GetAttributteByClass(GetShenzhuCfg(param.shen_level, sub_type))};
}

// A colour without a row gives 0 attributes.
int EquipmentData::GetEquipRandAttrNum(int color) const {
  const auto* row = FindBy(lookups_->equip_rand_num, &EquipRandNumRow::color, color);
  return row ? row->rand_attr_num : 0;
}

std::vector<EquipRandAttrRow> EquipmentData::GetEquipRandAttr(int color, int index,
                                                              std::optional<int> order) const {
  const std::optional<int> big_type = GetEquipBigTypeByIndex(index);
  std::vector<EquipRandAttrRow> rows;
  for (const EquipRandAttrRow& row : rules_->equip_rand_attr) {
    // For a part outside the big types big_type is empty, and an empty optional equals no number,
    // so no ordinary row is taken.
    if (row.color == color && big_type == row.big_type && row.is_star_attr) rows.push_back(row);
  }
  if (color != EQUIP_COLOR_PINK || !order) return rows;
  for (const EquipRuleTable::SpecialAttr& special : rules_->gold_equip_special_attr) {
    // Special rows name a sub type while the caller gives an equip index, so the sub type is
    // converted before comparing.
    const bool of_part = EquipData::GetEquipIndexByType(special.sub_type) == index;
    if (special.color != color || !of_part || special.order != *order) continue;
    // Each special row goes in at the very front, so they end up in reverse table order: specials
    // A then B yield B, A and then the ordinary rows. Fields not set here, such as big_type and
    // is_star_attr, keep their defaults.
    rows.insert(rows.begin(), {.attr_type = special.xianpin_type,
                               .color = special.color,
                               .attr_weight = special.attr_weight,
                               .desc = special.desc});
  }
  return rows;
}

// A later row overwrites the places it sets; a pair with no id leaves its place as it was.
DecomposeYield EquipmentData::GetEquipDecomposeDataList(int item_id) const {
  DecomposeYield yield;
  for (const EquipDecomposeRow& row : lookups_->equip_decompose) {
    if (row.decompose_equip_id != item_id) continue;
    // Taken from each matching row without a test, so the last one decides, even when its count is
    // 0.
    yield.best_attr_num = row.decompose_equip_best_attr_num;
    const std::pair<int, int> pairs[DecomposeYield::kPlaces] = {
        {row.put_equip_id, row.put_equip_num},
        {row.stuff1_id, row.stuff1_num},
        {row.stuff2_id, row.stuff2_num}};
    for (size_t place = 0; place < yield.places.size(); ++place) {
      // If one row gives (500, 1) and (7, 2) for the first two places and a later one gives id 0
      // and (8, 3), the result is (500, 1) and (8, 3). The third place stays empty while its id is
      // 0 in both.
      if (pairs[place].first > 0) yield.places[place] = pairs[place];
    }
  }
  return yield;
}

// ---- The synthesis selection ----

void EquipmentData::SetEquipHeChengBagCellData(std::map<int, HeChengCell> cells) {
  hecheng_bag_cell_data_ = std::move(cells);
  // Emitted after the cells are stored, so that listeners reading them back see the new selection.
  hecheng_cells_changed.Emit();
}

HeChengCell EquipmentData::GetEquipHeChengBagCellDataByIndex(int position) const {
  const HeChengCell* cell = Find(hecheng_bag_cell_data_, position);
  return cell ? *cell : HeChengCell{};
}

// A position not yet in the map is created. Passing an empty cell clears the material but keeps
// the position, which is why readers test data and not just presence.
void EquipmentData::SetEquipHeChengBagCellDataByIndex(HeChengCell cell, int position) {
  hecheng_bag_cell_data_[position] = std::move(cell);
  hecheng_cells_changed.Emit();
}

// The map is walked in rising position, so the lowest matching one is returned. The data test
// skips a cleared cell whose is_wear is still set.
int EquipmentData::GetIsWearEquip() const {
  for (const auto& [position, cell] : hecheng_bag_cell_data_) {
    if (cell.data && cell.is_wear) return position;
  }
  return -1;
}

// Nothing is dropped because of the chosen materials: pieces ruled out stay in the list with
// is_lock set. Worn pieces come first, then those of the knapsack, and with no material chosen all
// are free.
std::vector<HeChengCandidate> EquipmentData::GetEquipHeChengData() const {
  std::vector<HeChengCandidate> candidates;
  for (const auto& [index, worn] : EquipData::Instance().GetDataList()) {
    if (!IsHeChengKind(worn.item_id)) continue;
    HeChengCandidate entry{.item = worn, .is_wear = true};
    for (const auto& [position, cell] : hecheng_bag_cell_data_) {
      // Any worn material locks every worn piece, itself included, so at most one worn piece can
      // be picked from the list. Otherwise a different item id is what locks it.
      if (cell.data && (cell.is_wear || cell.data->item_id != worn.item_id)) entry.is_lock = true;
    }
    candidates.push_back(std::move(entry));
  }
  for (const auto& [index, item] : ItemData::Instance().GetBagItemDataList()) {
    if (!IsHeChengKind(item.item_id)) continue;
    HeChengCandidate entry{.item = item};
    for (const auto& [position, cell] : hecheng_bag_cell_data_) {
      if (!cell.data) continue;
      const bool other_id = cell.data->item_id != item.item_id;
      // Index is compared only for knapsack cells, because a worn piece's index is its equip part
      // and could equal a knapsack index by chance.
      const bool chosen = !cell.is_wear && cell.data->index == item.index;
      // With a worn piece of id 100 chosen, knapsack pieces of id 100 stay free and those of id
      // 200 lock. With a knapsack piece of id 100 chosen, that very piece locks too, so it can't
      // be used twice.
      if ((cell.is_wear && other_id) || (!cell.is_wear && (chosen || other_id))) {
        entry.is_lock = true;
      }
    }
    candidates.push_back(std::move(entry));
  }
  return candidates;
}

}  // namespace corvanth
