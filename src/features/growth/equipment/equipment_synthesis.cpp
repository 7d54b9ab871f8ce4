/*
 * Prepares the synthesis choices: which targets a role may pick, which recipe makes a target, and
 * which pieces can be placed for it. InitHechengData sorts the tables into display lists and
 * recipe maps, and has to run before the common and special lists or the keyed recipes are asked
 * for. The beast target list and the special recipes are read straight from their tables at each
 * call. From a recipe, the material methods scan the bag, the worn grids or the beast pack and
 * leave out what the caller reports as placed. Nothing is consumed here, and the placed pieces are
 * held by the caller.
 */
#include "features/growth/equipment/equipment_synthesis.h"

#include <algorithm>

#include "base/maths.h"
#include "features/growth/shen_shou/shen_shou_data.h"
#include "player/items/equip_data.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "protocol/game_enum.h"
#include "protocol/item_config.h"

namespace corvanth {
namespace {

using GameEnum::EQUIP_INDEX_WUQI;

// The special synthesis takes worn ornaments from these grids.
constexpr int kFirstWornMaterial = GameEnum::EQUIP_INDEX_XIANZHUI;
constexpr int kLastWornMaterial = GameEnum::EQUIP_INDEX_XIANZHUO;

// Three pieces of a 3-star type-4 target always succeed; it opens three slots.
constexpr int kSureStar = 3;
constexpr int kSureType = 4;
constexpr int kSureSlots = 3;
constexpr int kSlots = 5;
// Chance in percent by the number of placed materials.
const std::map<int, int> kSuccessProbability = {{3, 70}, {4, 85}, {5, 100}};
constexpr int kCertain = 100;

bool SuitsRole(int limit_prof) {
  return limit_prof == kAnyProf || limit_prof == RoleData::BaseProf();
}

int PartOf(const ItemConfig& config) { return EquipData::GetEquipIndexByType(config.sub_type); }

// Parts up to the weapon are one family; every later part stands alone.
bool SamePartFamily(int part, int target_part) {
  if (target_part <= EQUIP_INDEX_WUQI) return part <= EQUIP_INDEX_WUQI;
  return part == target_part;
}

// A template because the common and the special rows are different types that share these field
// names and Targets(). The targets are copied, so a display row does not point into the table.
template <typename Row>
HechengRow RowOf(const Row& row) {
  const auto targets = row.Targets();
  return {.type = row.type,
          .compose_equip_best_attr_num = row.compose_equip_best_attr_num,
          .order = row.order,
          .targets = {targets.begin(), targets.end()}};
}

// The rows must not be empty, since the group takes its star count and type from the first one.
// The callers see to that: they drop empty groups or create a group together with its first row.
HechengGroup GroupOf(std::vector<HechengRow> rows) {
  HechengGroup group{.child = std::move(rows)};
  group.star_level = group.child.front().compose_equip_best_attr_num;
  group.name_type = group.child.front().type;
  return group;
}

// An equipment piece of that order and colour that the role may use.
const ItemConfig* MaterialConfig(const ItemDataWrapper& item, int order, int color) {
  const ItemConfig* config = ItemData::GetItemConfig(item.item_id);
  if (!config || !config->IsEquipment() || !SuitsRole(config->limit_prof)) return nullptr;
  // Order and color must match exactly; a better piece is refused just like a worse one.
  if (config->order != order || config->color != color) return nullptr;
  return config;
}

bool IsPlaced(int index, const std::vector<int>& placed) {
  return std::ranges::find(placed, index) != placed.end();
}

}  // namespace

// The display maps hold copies, but the two recipe maps hold addresses of table rows and depend on
// those rows staying in place.
void EquipSynthesis::InitHechengData() {
  equip_hecheng_show_.clear();
  for (const EquipExchangeRow& row : table_->equip_exchange) {
    if (!SuitsRole(row.limit_prof)) continue;
    equip_hecheng_show_[{row.type, row.compose_equip_best_attr_num}].push_back(RowOf(row));
  }
  for (auto& [key, rows] : equip_hecheng_show_) {
    // Highest order first. The stable sort leaves rows of equal order as the table has them.
    std::ranges::stable_sort(rows, std::greater{}, &HechengRow::order);
  }

  special_hecheng_show_.clear();
  for (const SpecialComposeShowRow& row : table_->special_equip_compose_show) {
    // Kinds other than 1 and 2 get no list, so asking for one later gives an empty result.
    if (row.kind != 1 && row.kind != 2) continue;
    special_hecheng_show_[row.kind][{row.type, row.compose_equip_best_attr_num}].push_back(
        RowOf(row));
  }
  // These lists run the other way from the common one, with the lowest order first.
  for (auto& [kind, groups] : special_hecheng_show_) {
    for (auto& [key, rows] : groups)
      std::ranges::stable_sort(rows, std::less{}, &HechengRow::order);
  }

  // A later row of the same key replaces an earlier one.
  equip_hecheng_make_.clear();
  for (const EquipComposeRecipeRow& row : table_->equip_compose) {
    // The profession test has to come before the insertion: otherwise a row for another profession
    // could replace the usable one under the same key.
    if (!SuitsRole(row.limit_prof)) continue;
    equip_hecheng_make_[{row.compose_equip_best_attr_num, row.compose_equip_id}] = &row;
  }
  equip_sshecheng_make_.clear();
  for (const ShenShouComposeRow& row : shenshou_->compose_cfg) {
    equip_sshecheng_make_[{row.give_start_num, row.v_item_id}] = &row;
  }
}

// Searches from the back for the first row the role has reached, which relies on the table rising
// by level. With rows at levels 100, 200 and 300, a role of level 250 gets the row of 200. Below
// the first row the result is 0 and 0, which lets through only rows of order 0.
std::pair<int, int> EquipSynthesis::GetEquinHeChengShowOrder() const {
  const auto& rows = table_->equip_exchange_order_show;
  const int level = RoleData::Level();
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    if (row->level <= level) return {row->max_order, row->min_order};
  }
  return {0, 0};
}

std::vector<HechengGroup> EquipSynthesis::GetEquinHeChengAccordionDataList() const {
  const auto [max_order, min_order] = GetEquinHeChengShowOrder();
  std::vector<HechengGroup> groups;
  for (const auto& [key, rows] : equip_hecheng_show_) {
    std::vector<HechengRow> kept;
    for (const HechengRow& row : rows) {
      // Both ends of the range are included. The filter runs at each call because the range moves
      // with the role's level, while the stored lists stay whole.
      if (row.order >= min_order && row.order <= max_order) kept.push_back(row);
    }
    if (!kept.empty()) groups.push_back(GroupOf(std::move(kept)));
  }
  // Pairs compare by star level first and by type on a tie, so (3, 1) comes before (2, 9), and (2,
  // 9) before (2, 4).
  std::ranges::stable_sort(groups, std::greater{}, [](const HechengGroup& group) {
    return std::pair{group.star_level, group.name_type};
  });
  return groups;
}

std::vector<HechengGroup> EquipSynthesis::GetSpecialHeChengAccordionDataList(int kind) const {
  std::vector<HechengGroup> groups;
  const auto* shown = Find(special_hecheng_show_, kind);
  if (!shown) return groups;
  // GroupOf takes its rows by value, so this hands it a copy and the stored list survives.
  for (const auto& [key, rows] : *shown) groups.push_back(GroupOf(rows));
  std::ranges::stable_sort(groups, std::less{}, [](const HechengGroup& group) {
    return std::pair{group.star_level, group.name_type};
  });
  return groups;
}

std::vector<HechengGroup> EquipSynthesis::GetSSEquipHeChengAccordionDataList() const {
  const int level = RoleData::Level();
  // Groups in the order their first row comes.
  std::vector<std::pair<std::pair<int, int>, std::vector<HechengRow>>> groups;
  for (const ShenShouExchangeRow& row : shenshou_->equip_exchange) {
    // Skips the row instead of ending the loop, so the rows need not be sorted by level.
    if (row.level > level) continue;
    const std::pair key{row.type, row.compose_equip_best_attr_num};
    // A linear search over a vector keeps the groups in order of first appearance, which a map
    // would replace with key order.
    auto group = std::ranges::find(groups, key, [](const auto& entry) { return entry.first; });
    // Takes the iterator that insert returns, because growing the vector may invalidate the old
    // one.
    if (group == groups.end()) group = groups.insert(groups.end(), {key, {}});
    group->second.push_back({.type = row.type,
                             .compose_equip_best_attr_num = row.compose_equip_best_attr_num,
                             .targets = row.Targets()});
  }
  std::vector<HechengGroup> records;
  for (auto& [key, rows] : groups) records.push_back(GroupOf(std::move(rows)));
  return records;
}

const EquipComposeRecipeRow* EquipSynthesis::GetEquinHechengItemData(int star, int item_id) const {
  // Find points at the stored pointer, hence the second dereference; an unknown key gives null.
  const auto* row = Find(equip_hecheng_make_, RecipeKey{star, item_id});
  return row ? *row : nullptr;
}

const ShenShouComposeRow* EquipSynthesis::GetSSEquinHechengItemData(int star, int item_id) const {
  const auto* row = Find(equip_sshecheng_make_, RecipeKey{star, item_id});
  return row ? *row : nullptr;
}

const JzSzComposeRow* EquipSynthesis::GetHechengSpecialCfg(int item_id, int star) const {
  for (const JzSzComposeRow& row : table_->jz_sz_compose) {
    if (row.equip_id == item_id && row.new_star_num == star) return &row;
  }
  return nullptr;
}

// For star 3 and type 4, two pieces give 0 and three or more give 100. Any other target goes by
// the chance table: 3 pieces give 70, 4 give 85 and 5 give 100, while a count the table lacks,
// such as 2 or 6, gives 0.
int EquipSynthesis::GetEquineSuccessProbability(int star, int type, int placed) {
  if (star == kSureStar && type == kSureType) return placed >= kSureSlots ? kCertain : 0;
  const int* chance = Find(kSuccessProbability, placed);
  return chance ? *chance : 0;
}

// Tests the same condition as GetEquineSuccessProbability. The two must change together, or the
// open slots would no longer fit the count that reaches full chance.
int EquipSynthesis::GetEquineSuccessItemNum(int star, int type) {
  return star == kSureStar && type == kSureType ? kSureSlots : kSlots;
}

std::optional<std::vector<HechengMaterial>> EquipSynthesis::GetHechengEquipmentItemList(
    const EquipComposeRecipeRow& recipe, const std::vector<int>& placed) const {
  const ItemConfig* target = ItemData::GetItemConfig(recipe.compose_equip_id);
  // No value means the target itself is unknown; an empty list means that no piece in the bag
  // fits.
  if (!target) return std::nullopt;
  const int target_part = PartOf(*target);
  std::vector<HechengMaterial> materials;
  for (const auto& [index, item] : ItemData::Instance().GetBagItemDataList()) {
    const ItemConfig* config = MaterialConfig(item, recipe.order, recipe.color);
    if (!config || !SamePartFamily(PartOf(*config), target_part)) continue;
    // A piece without parameters has no stars.
    const int stars = item.has_param ? item.param.star_level : 0;
    // The star count must be equal, not just high enough. The placed numbers are compared with
    // item.index, so they must be bag indexes too.
    if (stars != recipe.best_attr_count || IsPlaced(item.index, placed)) continue;
    materials.push_back({.item = item});
  }
  return materials;
}

// Collects the pieces for a single requirement and ignores what is already placed, which the
// caller sorts out. The part must equal the target's, without the wider family that the common
// recipes accept.
std::vector<HechengMaterial> EquipSynthesis::SpecialCandidates(const SpecialRequirement& need,
                                                               int target_part) const {
  std::vector<HechengMaterial> found;
  const auto fits = [&](const ItemDataWrapper& item) {
    const ItemConfig* config = MaterialConfig(item, need.order, need.color);
    // A piece without parameters stays a candidate, whatever its stars.
    return config && PartOf(*config) == target_part &&
           (!item.has_param || item.param.star_level == need.star_num);
  };
  for (const auto& [index, item] : ItemData::Instance().GetBagItemDataList()) {
    if (fits(item)) found.push_back({.item = item});
  }
  for (int grid = kFirstWornMaterial; grid <= kLastWornMaterial; ++grid) {
    const ItemDataWrapper* worn = EquipData::Instance().GetGridData(grid);
    // The loop passes over the grids, but only the one equal to the target part can get through,
    // so at most one worn piece is added. Item id 0 is treated as an empty grid.
    if (grid != target_part || !worn || worn->item_id == 0 || !fits(*worn)) continue;
    HechengMaterial material{.item = *worn};
    // The shift is made on the copy, after the fit test, and keeps worn and bag pieces apart: grid
    // 8 would become 10008 and could not be mistaken for bag index 8.
    material.item.index = kWornMaterialBase + grid;
    found.push_back(std::move(material));
  }
  return found;
}

std::optional<std::vector<HechengMaterial>> EquipSynthesis::GetSpecialHechengEquipmentItemList(
    const JzSzComposeRow& recipe, const std::vector<PlacedSpecial>& placed) const {
  const ItemConfig* target = ItemData::GetItemConfig(recipe.equip_id);
  if (!target) return std::nullopt;
  const int target_part = PartOf(*target);
  // Keeps number within 1 to kRequirements, whatever count the table holds, because the result of
  // Requirement is dereferenced at once below.
  const int count = std::clamp(recipe.consume_equip_count, 0, JzSzComposeRow::kRequirements);
  std::vector<HechengMaterial> result;
  for (int number = 1; number <= count; ++number) {
    const bool filled = std::ranges::any_of(
        placed, [number](const PlacedSpecial& one) { return one.type_index == number; });
    if (filled) continue;
    for (HechengMaterial& candidate : SpecialCandidates(*recipe.Requirement(number), target_part)) {
      // One piece may meet several requirements but is listed once, found again by its index. As
      // number rises, type_list stays ascending: a piece that meets 1 and 3 ends with {1, 3}.
      auto known = std::ranges::find(result, candidate.Index(), &HechengMaterial::Index);
      if (known != result.end()) {
        known->type_list.push_back(number);
        continue;
      }
      candidate.type_list = {number};
      result.push_back(std::move(candidate));
    }
  }
  // Skipping filled requirements is not enough: a piece placed for requirement 1 may also meet the
  // open requirement 2 and would be offered a second time.
  std::erase_if(result, [&placed](const HechengMaterial& candidate) {
    return std::ranges::any_of(
        placed, [&candidate](const PlacedSpecial& one) { return one.index == candidate.Index(); });
  });
  return result;
}

std::vector<ShenShouEquipItem> EquipSynthesis::GetSSHechengEquipmentItemList(
    const ShenShouComposeRow& recipe, const std::vector<int>& placed) const {
  std::vector<ShenShouEquipItem> pieces;
  const ShenShouData* beasts = ShenShouData::TryInstance();
  // Without the beast data there is nothing to choose from, so the list is empty and not an error.
  if (!beasts) return pieces;
  pieces = beasts->FilterShenShouEq(recipe.need_qualit, recipe.need_start_num);
  // The filter is given just quality and star count, so the placed pieces are taken out
  // afterwards, by their index.
  std::erase_if(
      pieces, [&placed](const ShenShouEquipItem& piece) { return IsPlaced(piece.index, placed); });
  return pieces;
}

}  // namespace corvanth
