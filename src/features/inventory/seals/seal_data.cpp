#include "features/inventory/seals/seal_data.h"

#include <algorithm>
#include <map>

#include "framework/util/common_data_manager.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"

namespace corvanth {
namespace {

// Seal souls lie in the knapsack, whatever the table lists.
constexpr int kSealSoulIds[] = {23224, 23225, 23226};
constexpr int kAlwaysResolvedIds[] = {23472, 23473, 23474};

}  // namespace

std::vector<ItemDataWrapper> SealData::BagCells() const {
  std::vector<ItemDataWrapper> cells;
  for (const Seal& seal : bag->grid_list) {
    ItemDataWrapper cell{.item_id = seal.item_id, .num = 1};
    cell.index = static_cast<int>(cells.size());
    cells.push_back(cell);
  }
  return cells;
}

bool SealData::IsStillInBag(const ItemDataWrapper& cell) const {
  const Seal* held = At(bag->grid_list, cell.index);
  return held && cell.item_id != 0 && held->item_id == cell.item_id;
}

const SealItemRow* SealData::GetItemIsSealByItemId(int item_id) const {
  return Contains(kSealSoulIds, item_id) ? nullptr : table_->FindItem(item_id);
}

int64_t SealData::GetSealItemNum(int item_id) const {
  return std::ranges::count(bag->grid_list, item_id, &Seal::item_id);
}

const SealItemRow* SealData::GetItemByOrderAndPart(int order, int part) const {
  return FindIf(table_->real_id_list, [=](const SealItemRow& row) {
    return row.order == order && row.slot_index == part;
  });
}

std::vector<int> SealData::GetShengYinResoleSelect(int most_color, int most_order) const {
  std::vector<int> indexes;
  if (most_color < 0 || most_order < 0) return indexes;
  for (int index = 0; index < std::ssize(bag->grid_list); ++index) {
    const Seal& seal = bag->grid_list[index];
    if (seal.item_id == 0 || !ItemData::GetItemConfig(seal.item_id)) continue;
    const bool is_within = ColorOf(seal) <= most_color && seal.order <= most_order;
    if (is_within || Contains(kAlwaysResolvedIds, seal.item_id)) indexes.push_back(index);
  }
  return indexes;
}

int SealData::ColorOf(const Seal& seal) {
  const ItemConfig* config = ItemData::GetItemConfig(seal.item_id);
  return config ? config->color : 0;
}

Seal SealData::Worn(int part) const {
  const Seal* seal = At(slots->grid_list, int64_t{part} - 1);
  return seal ? *seal : Seal{};
}

std::vector<Seal> SealData::GetSoulStrengthlist() const {
  std::vector<Seal> worn;
  for (const Seal& seal : slots->grid_list) {
    if (seal.item_id != 0) worn.push_back(seal);
  }
  return worn;
}

bool SealData::IsWearing(int item_id) const {
  return item_id != 0 && FindBy(slots->grid_list, &Seal::item_id, item_id);
}

bool SealData::HasBetterFor(int part) const {
  const Seal worn = Worn(part);
  return std::ranges::any_of(bag->grid_list, [&](const Seal& seal) {
    if (seal.item_id == 0 || seal.slot_index != part) return false;
    return worn.item_id == 0 || seal.order > worn.order || ColorOf(seal) > ColorOf(worn);
  });
}

int64_t SealData::CapabilityAt(const Seal& seal, int level) const {
  using namespace CommonDataManager;
  const Attribute initial =
      GetAttributteByClass(table_->GetSealAttrData(seal.slot_index, seal.order));
  return GetCapability(MulAttribute(initial, level + 1.0));
}

int64_t SealData::Capability() const {
  int64_t sum = 0;
  for (const Seal& seal : GetSoulStrengthlist()) sum += CapabilityAt(seal, seal.level);
  return sum;
}

std::vector<SealAttr> SealData::GetSealTotalAttr() const {
  std::map<std::string_view, int64_t> sums;
  for (const Seal& seal : GetSoulStrengthlist()) {
    const SealAttrRow* row = table_->GetSealAttrData(seal.slot_index, seal.order);
    if (!row) continue;
    for (const SealAttr& attr : row->Attrs()) sums[attr.key] += attr.value;
  }
  // A suit only adds to what the seals themselves give, each threshold reached on its own.
  for (const int suit_type : SuitTypes()) {
    const int pieces = GetFinshSuitCountBySuitType(suit_type);
    for (const SealAttrRow& bonus : GetSuitDataByItemSuitType(suit_type)) {
      if (bonus.same_order_num > pieces) continue;
      for (const SealAttr& attr : bonus.Attrs()) {
        if (int64_t* sum = Find(sums, attr.key)) *sum += attr.value;
      }
    }
  }
  std::vector<SealAttr> totals;
  for (const SealAttr& attr : SealAttrRow{}.AllAttrs()) {
    if (sums[attr.key] != 0) totals.push_back({attr.key, sums[attr.key]});
  }
  return totals;
}

std::vector<Seal> SealData::WornOfSuit(int suit_type) const {
  std::vector<Seal> pieces = GetSoulStrengthlist();
  std::erase_if(pieces, [&](const Seal& seal) {
    return std::ranges::none_of(table_->suit_part_list, [&](const SealSuitPartRow& row) {
      return row.suit_type == suit_type && row.equip_order == seal.order &&
             row.equip_part == seal.slot_index;
    });
  });
  return pieces;
}

// Only slots that hold a seal count as pieces: an empty slot whose numbers happen to match a piece
// row would otherwise finish a suit that the player does not wear.
int SealData::GetFinshSuitCountBySuitType(int suit_type) const {
  return static_cast<int>(WornOfSuit(suit_type).size());
}

int64_t SealData::SuitCapability(int suit_type) const {
  int64_t sum = 0;
  for (const Seal& seal : WornOfSuit(suit_type)) sum += CapabilityAt(seal, 0);
  return sum;
}

std::set<int> SealData::SuitTypes() const {
  std::set<int> types;
  for (const SealAttrRow& row : table_->suit) types.insert(row.suit_type);
  return types;
}

// One bonus for each count of pieces: a later row for the same count replaces an earlier one.
std::vector<SealAttrRow> SealData::GetSuitDataByItemSuitType(int suit_type) const {
  std::map<int, const SealAttrRow*> by_pieces;
  for (const SealAttrRow& row : table_->suit) {
    if (row.suit_type == suit_type) by_pieces[row.same_order_num] = &row;
  }
  std::vector<SealAttrRow> rows;
  for (const auto& [pieces, row] : by_pieces) rows.push_back(*row);
  return rows;
}

int64_t SealData::GetSealSocrdBySealItemData(const Seal& seal) const {
  const SealScoreRow* step = table_->NextStep(seal);
  return step ? step->hun_score : 0;
}

// A seal at the top level is left out: it has no next step, so its cost reads as 0 and would keep
// the strength dot lit for ever with nothing that the player could do.
bool SealData::CanRaise(const Seal& seal) const {
  return seal.item_id != 0 && seal.level < HighestLevel() &&
         GetSealSocrdBySealItemData(seal) <= Score();
}

int64_t SealData::TotalLevel() const {
  int64_t total = 0;
  for (const Seal& seal : GetSoulStrengthlist()) total += seal.level;
  return total;
}

// The last row whose threshold the total has reached; below the first threshold, the first row,
// whose bonus is then still to come.
const SealAttrRow* SealData::GetCurTotalLevelCfg() const {
  const std::vector<SealAttrRow>& rows = table_->strength;
  const auto passed = std::ranges::find_if(
      rows, [total = TotalLevel()](const SealAttrRow& row) { return row.level > total; });
  return At(rows, std::max<std::ptrdiff_t>(passed - rows.begin() - 1, 0));
}

const SealAttrRow* SealData::GetNextTotalLevelCfg() const {
  const SealAttrRow* current = GetCurTotalLevelCfg();
  return current ? At(table_->strength, current - table_->strength.data() + 1) : nullptr;
}

int SealData::GetUseMaxCount() const { return table_->SoulLimit(RoleData::Level()); }

int SealData::SoulUses(int place) const {
  const int* uses = At(base->soul_list, place);
  return uses ? *uses : 0;
}

bool SealData::GetSealStrengthRemind() const {
  return std::ranges::any_of(slots->grid_list, [this](const Seal& seal) { return CanRaise(seal); });
}

bool SealData::GetSealSoulRemind() const {
  for (int place = 0; place < std::ssize(table_->soul); ++place) {
    const bool is_held = ItemData::Instance().GetItemNumInBagById(table_->soul[place].soul_id) > 0;
    // A soul used more often than a limit that has since been lowered would keep the dot lit, where
    // the player can use it no further: only a count below the limit asks for a use.
    if (is_held && SoulUses(place) < GetUseMaxCount()) return true;
  }
  return false;
}

bool SealData::GetSealSlotRemind() const {
  for (int part = 1; part <= kSealSlotCount; ++part) {
    if (HasBetterFor(part)) return true;
  }
  return false;
}

bool SealData::GetSealTotalRemind() const {
  return GetSealStrengthRemind() || GetSealSoulRemind() || GetSealSlotRemind();
}

}  // namespace corvanth
