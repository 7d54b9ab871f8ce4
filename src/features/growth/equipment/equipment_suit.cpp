/*
 * Works out how each worn piece stands in one suit tier: the tiers it has forged, the row that
 * prices a step, how many parts share the tier and whether the bag covers the cost. InitSuitData
 * goes first, because the lookups by tier, order and part read the indexes it builds from the
 * table. The forged state is passed in by the caller, and GetSuitDataListData joins it with the
 * worn items into entries. The red dots are computed from those same entries, so a dot and its
 * list agree on what can be forged.
 */
#include "features/growth/equipment/equipment_suit.h"

#include "features/growth/equipment/equipment_data.h"
#include "framework/constants/tab_index.h"

#include <algorithm>

#include "base/maths.h"
#include "player/items/equip_data.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "protocol/game_enum.h"

namespace corvanth {
namespace {

using GameEnum::EQUIP_INDEX_WUQI;
using GameEnum::EQUIP_INDEX_XIANZHUO;

// The weapon closes the main range and the xianqi range starts right after it, so a part from 0 to
// EQUIP_INDEX_XIANZHUO belongs to exactly one of the two.
bool IsMainPart(int part) { return part >= 0 && part <= EQUIP_INDEX_WUQI; }
bool IsXianqiPart(int part) { return part > EQUIP_INDEX_WUQI && part <= EQUIP_INDEX_XIANZHUO; }

// Reads part_order as well as part_is_suit. A part that is missing from the map counts as 0, so
// callers need no test of their own.
int TiersOf(const std::map<int, int>& tiers, int part) {
  const int* found = Find(tiers, part);
  return found ? *found : 0;
}

template <typename Leaf>
const Leaf* LeafAt(const std::map<int, std::map<int, std::map<int, const Leaf*>>>& rows, int a,
                   int b, int c) {
  const auto* by_b = Find(rows, a);
  const auto* by_c = by_b ? Find(*by_b, b) : nullptr;
  // The maps store pointers, so Find gives a pointer to a pointer, which has to be tested before
  // it is dereferenced. A gap at any of the three levels ends as null.
  const Leaf* const* leaf = by_c ? Find(*by_c, c) : nullptr;
  return leaf ? *leaf : nullptr;
}

}  // namespace

// The indexes hold addresses of rows inside table_, so they are valid only while those rows stay
// in place. They are emptied first so that no row of a former profession is left behind.
void EquipSuit::InitSuitData() {
  const int prof = RoleData::BaseProf();
  suit_role_prof_.clear();
  suit_stone_attr_.clear();
  xianqi_suit_attr_.clear();
  for (const SuitForgeRow& row : table_->one_equip_act) {
    if (row.role_prof == prof)
      suit_role_prof_[row.suit_index][row.equip_order][row.equip_part] = &row;
  }
  for (const SuitAttrRow& row : table_->suit_stone_attr) {
    if (row.role_prof == prof)
      suit_stone_attr_[row.suit_index][row.equip_order][row.same_order_num] = &row;
  }
  // These rows are indexed without a profession test, so they serve every role.
  for (const SuitAttrRow& row : table_->xianqi_suit_attr) {
    xianqi_suit_attr_[row.suit_index][row.equip_order][row.same_order_num] = &row;
  }
  // Dropping the marks lets a silenced tab show its dot again.
  first_remind_.clear();
  built_ = true;
}

std::vector<SuitEntry> EquipSuit::GetSuitDataListData(const SCSuitAllInfo& info, int tier) const {
  std::vector<SuitEntry> entries;
  for (const auto& [part, worn] : EquipData::Instance().GetDataList()) {
    if (part > EQUIP_INDEX_XIANZHUO) continue;
    SuitEntry entry{.item = worn, .suit_index = tier};
    entry.suit_open_level = IsEquipmenSuitOpen(info, part);
    // Without an item row the order and color stay 0, which falls short of any limit above 0.
    if (const ItemConfig* config = ItemData::GetItemConfig(worn.item_id)) {
      entry.order = config->order;
      entry.color = config->color;
      entry.name = config->name;
    }
    // The open level is the server's: it steps back one in 64 bits.
    entry.suit_show_index =
        static_cast<int>(std::max<int64_t>(int64_t{entry.suit_open_level} - 1, tier));
    // The steps from here build on the fields above: the grade needs the open level, order and
    // color, the count needs suit_show_index. With 3 tiers forged, list tier 0 shows max(3 - 1, 0)
    // = 2; with none forged, list tier 1 shows max(-1, 1) = 1.
    entry.is_activation = IsEquipmenSuitActivation(entry);
    entry.suit_open_num = GetEquipmenSuitOpenNum(info, entry);
    entry.is_suit_open = tier < entry.suit_open_level;
    // The row follows the shown tier, while the grade above was given for the list's tier.
    if (const SuitForgeRow* row = GetEquipmenSuitItemCfg(entry.suit_show_index, entry.order, part))
      entry.suit_item_cfg = *row;
    entry.complete_suit_num = GetEquipmenSuitALLNum(part).value_or(0);
    entries.push_back(std::move(entry));
  }
  const auto weapon = std::find_if(entries.begin(), entries.end(), [](const SuitEntry& entry) {
    return entry.item.index == EQUIP_INDEX_WUQI;
  });
  // A rotation, unlike a swap, keeps the other pieces in their order behind the weapon.
  if (weapon != entries.end()) std::rotate(entries.begin(), weapon, weapon + 1);
  return entries;
}

int EquipSuit::IsEquipmenSuitOpen(const SCSuitAllInfo& info, int part) {
  return TiersOf(info.part_is_suit, part);
}

// The item's requirements come first, also for a part that has the tier already.
ACTIVATION_TYPE EquipSuit::IsEquipmenSuitActivation(const SuitEntry& entry) const {
  // A tier without a limit row sets no requirements, and the grade then rests on the forged tiers
  // alone.
  const SuitLimitRow* limit = GetEquipmenSuitActivation(entry.suit_index);
  const int stars = entry.item.has_param ? entry.item.param.star_level : 0;
  if (limit &&
      (entry.order < limit->min_order || entry.color < limit->color || stars < limit->star_num)) {
    return ACTIVATION_TYPE::RANK_DEFICIENT;
  }
  // Tiers count from 0, so the number forged is also the index of the next one. With 2 forged,
  // tier 2 is OK, tier 1 is BETTER_ACTIVATION and tier 3 is NOT_BEFORE.
  if (entry.suit_index == entry.suit_open_level) return ACTIVATION_TYPE::OK;
  if (entry.suit_index < entry.suit_open_level) return ACTIVATION_TYPE::BETTER_ACTIVATION;
  return ACTIVATION_TYPE::NOT_BEFORE;
}

int EquipSuit::GetEquipmenSuitOpenNum(const SCSuitAllInfo& info, const SuitEntry& entry) {
  int main_count = 0;
  int xianqi_count = 0;
  for (const auto& [part, tiers] : info.part_is_suit) {
    // The match is exact: for shown tier 1 a part must have 2 tiers forged, and a part with 3 is
    // not counted.
    if (tiers != entry.suit_show_index + 1) continue;
    const int order = TiersOf(info.part_order, part);
    // A main part must also share the entry's order, while a xianqi part counts with any order but
    // 0.
    if (IsMainPart(part) && order == entry.order) ++main_count;
    if (IsXianqiPart(part) && order != 0) ++xianqi_count;
  }
  const ItemConfig* config = ItemData::GetItemConfig(entry.item.item_id);
  // The grid index stands in when the item has no row to take a sub type from.
  const int part = config ? EquipData::GetEquipIndexByType(config->sub_type) : entry.item.index;
  return IsXianqiPart(part) ? xianqi_count : main_count;
}

const SuitLimitRow* EquipSuit::GetEquipmenSuitActivation(int tier) const {
  return At(table_->limit, tier);
}

const SuitForgeRow* EquipSuit::GetEquipmenSuitItemCfg(int tier, int order, int part) const {
  return LeafAt(suit_role_prof_, tier, order, part);
}

// Returns copies of the rows. A part outside both ranges, or a tier or order without rows, gives
// an empty list.
std::vector<SuitAttrRow> EquipSuit::GetEquipmenSuitStoneAttr(int tier, int order, int part) const {
  const auto* by_tier = IsMainPart(part)     ? &suit_stone_attr_
                        : IsXianqiPart(part) ? &xianqi_suit_attr_
                                             : nullptr;
  if (!by_tier) return {};
  const auto* by_order = Find(*by_tier, tier);
  const auto* rows =
      by_order ? Find(*by_order, IsMainPart(part) ? order : kXianqiSuitOrder) : nullptr;
  std::vector<SuitAttrRow> result;
  if (rows) {
    for (const auto& [pieces, row] : *rows) result.push_back(*row);
  }
  return result;  // By piece count, from the map's order.
}

std::string EquipSuit::GetEquipmenSuitName(int order) const {
  const SuitNameRow* row = FindBy(table_->suit_name_show, &SuitNameRow::suit_order, order);
  return row ? row->suit_name : "";
}

std::optional<int> EquipSuit::GetEquipmenSuitALLNum(int part) {
  if (IsMainPart(part)) return kMainSuitPieces;
  if (IsXianqiPart(part)) return kXianqiSuitPieces;
  return std::nullopt;
}

bool EquipSuit::GetSuitCanUpLevelByData(const SuitEntry& entry) const {
  // OK means that suit_index equals the open level, so the shown tier is the list's own and
  // suit_item_cfg prices the very step to be forged.
  if (entry.is_activation != ACTIVATION_TYPE::OK || !entry.suit_item_cfg) return false;
  const SuitForgeRow& row = *entry.suit_item_cfg;
  const std::pair<int, int> stuffs[] = {{row.stuff_1_id, row.stuff_1_num},
                                        {row.stuff_2_id, row.stuff_2_num},
                                        {row.stuff_3_id, row.stuff_3_num}};
  return std::all_of(std::begin(stuffs), std::end(stuffs), [](const auto& stuff) {
    // Id 0 is an unused slot and asks for nothing. The other slots must each be covered by the
    // bag.
    return stuff.first == 0 ||
           ItemData::Instance().GetItemNumInBagById(stuff.first) >= stuff.second;
  });
}

int EquipSuit::GetSuitRemindByIndex(const SCSuitAllInfo& info, int tab) const {
  const std::vector<SuitEntry> entries = GetSuitDataListData(info, TierOfTab(tab));
  return std::any_of(entries.begin(), entries.end(),
                     [this](const SuitEntry& entry) { return GetSuitCanUpLevelByData(entry); })
             ? 1
             : 0;
}

int EquipSuit::GetSuitRemindNum(const SCSuitAllInfo& info, int tab) const {
  // The key's presence silences the tab, whichever bool was stored with it, until InitSuitData
  // clears the marks.
  if (!built_ || first_remind_.contains(tab)) return 0;
  return GetSuitRemindByIndex(info, tab);
}

// ---- The forging model's suit red dots ----

int EquipmentData::GetEquipSuitOneRemindNum() const {
  // The tab number serves twice: as the key of the mark and, through its last digit, as the tier.
  // A tab ending in 1 gives tier 0.
  return suit.GetSuitRemindNum(*suit_info, TabIndex::TabOf(TabIndex::equipment_suit_one));
}

int EquipmentData::GetEquipSuitTwoRemindNum() const {
  return suit.GetSuitRemindNum(*suit_info, TabIndex::TabOf(TabIndex::equipment_suit_two));
}

}  // namespace corvanth
