/*
 * Keeps the server's latest rune messages and answers the questions the tabs ask of them and of
 * the rune table. Each store call replaces its part of the model whole. One bag message feeds two
 * lists: bag_ leaves essence out and is sorted again by its readers, while fenjie_ keeps essence
 * and is sorted once, when stored. Both get name, colour and rune id from the table as they are
 * filled. The flag for inlaying is worked out when the bag list is stored, from the slots held at
 * that moment, and the red dots then read it along with the slots, the currencies and the item
 * counts.
 */
#include "features/growth/runes/fu_wen_data.h"

#include <algorithm>
#include <tuple>

#include "base/maths.h"
#include "player/items/item_catalogue.h"
#include "player/items/item_data.h"
#include "protocol/game_enum.h"

namespace corvanth {
namespace {

constexpr int kMaskBits = 32;
// Hunt items from which the hunt's dot lights while the tab has not been shown.
constexpr int kHuntItemsForDot = 2;

// Wide enough for any level the server names; type and quality are held under 100.
int64_t AttrKey(int type, int level, int quality) {
  // Type 12, level 30, quality 3 gives 300000 + 1200 + 3 = 301203. The factors are widened first,
  // so a large level cannot overflow an int.
  return int64_t{level} * 10000 + int64_t{type} * 100 + quality;
}

// Whether two runes' attribute rows share a kind of attribute.
bool ShareAttr(const RuneAttrRow& slot, const RuneAttrRow& bag) {
  // A second attribute counts only when its value is above 0. Otherwise two runes with a single
  // attribute could match on the type left in their unused second column.
  const bool slot_two = slot.add_attributes_1 > 0;
  const bool bag_two = bag.add_attributes_1 > 0;
  return slot.attr_type_0 == bag.attr_type_0 || (slot_two && slot.attr_type_1 == bag.attr_type_0) ||
         (bag_two && bag.attr_type_1 == slot.attr_type_0) ||
         (slot_two && bag_two && slot.attr_type_1 == bag.attr_type_1);
}

}  // namespace

// ---- Stores ----

void FuWenData::SetRuneGridInfo(const SCRuneSystemRuneGridInfo& msg) {
  grid_.clear();
  for (const RuneGridRecord& record : msg.rune_grid) {
    // Records past the ninth are dropped, and a shorter message leaves fewer slots, so no reader
    // may assume that nine exist.
    if (std::ssize(grid_) == kSlots) break;
    FuWenSlot slot;
    // Only the server's part of the slot is assigned; equip_key belongs to the derived type and is
    // set from the size before the push, so it equals the slot's place in grid_.
    static_cast<RuneGridRecord&>(slot) = record;
    slot.equip_key = static_cast<int>(grid_.size());
    grid_.push_back(slot);
  }
  awaken_ = msg.rune_grid_awaken;
}

void FuWenData::SetRuneGridAwakenInfo(const SCRuneSystemRuneGridAwakenInfo& msg) {
  awaken_seq_ = msg.awaken_seq;
  is_need_recalc_ = msg.is_need_recalc;
}

bool FuWenData::SetRuneOtherInfo(const SCRuneSystemOtherInfo& msg) {
  // Compared before other_ is overwritten, or the old floor would be lost. The first message
  // counts as a change whatever its floor.
  const bool floor_changed = !other_ || other_->pass_layer != msg.pass_layer;
  other_ = msg;
  return floor_changed;
}

void FuWenData::SetRuneBagInfo(const SCRuneSystemBagInfo& msg) {
  bag_.clear();
  const int essence = GetFuWenRuneJinghuaTypes();
  for (size_t position = 0; position < msg.bag_list.size(); ++position) {
    const RuneBagRecord& record = msg.bag_list[position];
    // Holes and essence are skipped, but position still advances: a rune, a hole and a rune get
    // keys 1 and 3. The keys must keep the places of the message, since requests send them back.
    if (record.type < 0 || record.type == essence) continue;
    FuWenBagEntry entry;
    static_cast<RuneBagRecord&>(entry) = record;
    entry.fuwen_key = static_cast<int>(position) + 1;
    Describe(entry);
    bag_.push_back(entry);
  }
  // Runs after the loop because it compares the slots with the complete list; it also leaves bag_
  // in its default order.
  SetFuWenIsCanXiangQian();
}

// A hole in the bag is skipped, as the bag list does, rather than ending the list there: ended at
// the first hole, the list would lose every rune after it.
void FuWenData::SetFenJieListInfo(const SCRuneSystemBagInfo& msg) {
  fenjie_.clear();
  for (size_t position = 0; position < msg.bag_list.size(); ++position) {
    const RuneBagRecord& record = msg.bag_list[position];
    if (record.type < 0) continue;
    FuWenBagEntry entry;
    static_cast<RuneBagRecord&>(entry) = record;
    entry.fuwen_key = static_cast<int>(position) + 1;
    Describe(entry);
    fenjie_.push_back(entry);
  }
  const int essence = GetFuWenRuneJinghuaTypes();
  // Written with >, so the order is descending: true comes before false, which puts essence last,
  // and the other runes run from the highest colour, then type, then level. Equal entries keep the
  // order of the message.
  std::stable_sort(fenjie_.begin(), fenjie_.end(), [essence](const auto& a, const auto& b) {
    return std::tuple(a.type != essence, a.color, a.type, a.level) >
           std::tuple(b.type != essence, b.color, b.type, b.level);
  });
}

void FuWenData::Describe(FuWenBagEntry& entry) const {
  // With no matching row the entry keeps rune_id 0, an empty name and colour 0;
  // GetFuWenXiangQianColor tests for that 0.
  if (const RuneRealIdRow* row = GetFuWenIdByType(entry.type, entry.quality)) {
    entry.rune_id = row->rune_id;
    entry.fu_name = row->fu_name;
    entry.color = ColorOf(row->rune_id);
  }
  if (const RuneAttrRow* attr = GetRuneAttrCfg(entry.type, entry.level, entry.quality)) {
    entry.has_two = attr->attr_type_1 > 0;
  }
}

// ---- Reads ----

const FuWenSlot* FuWenData::GetSlot(int slot) const { return At(grid_, slot); }

std::vector<FuWenSlot> FuWenData::GetRuneGridInfoTwo() const {
  // Bounds the copy when fewer than eight slots have been stored; an end iterator past the grid
  // would be undefined.
  const auto count = std::min<size_t>(grid_.size(), kAwakenSlots);
  return {grid_.begin(), grid_.begin() + static_cast<std::ptrdiff_t>(count)};
}

const RuneAwakenRecord* FuWenData::GetAwakenRecord(int slot) const { return At(awaken_, slot); }

std::optional<int> FuWenData::PassLayer() const {
  // Nothing stored is kept apart from floor 0, so a caller can tell that no message has come yet.
  if (!other_) return std::nullopt;
  return other_->pass_layer;
}

bool FuWenData::IsSlotOpen(int slot) const {
  // The range is checked before the shift, because shifting by a negative count or by the full
  // width is undefined. A mask of 5, binary 101, opens slots 0 and 2.
  if (!other_ || slot < 0 || slot >= kMaskBits) return false;
  return ((other_->rune_slot_open_flag >> slot) & 1U) != 0;
}

const FuWenBagEntry* FuWenData::FindFenJieByIndex(int index) const {
  return FindBy(fenjie_, &FuWenBagEntry::index, index);
}

// ---- The table ----

const FuWenOtherRow& FuWenData::GetFuWenOtherCfg() const {
  // Stands in when the table has no first row, so the returned reference is valid in either case.
  static const FuWenOtherRow kNone{};
  const FuWenOtherRow* row = At(table_->other, 0);
  return row ? *row : kNone;
}

const RuneAttrRow* FuWenData::GetRuneAttrCfg(int type, int level, int quality) const {
  // Built at the first lookup. The map points into the table's own rows, so these must stay in
  // place as long as it is used; of two rows with one key, the first is kept.
  if (!attr_index_) {
    attr_index_.emplace();
    for (const RuneAttrRow& row : table_->rune_attr) {
      attr_index_->emplace(AttrKey(row.types, row.level, row.quality), &row);
    }
  }
  // Values outside 0 to 99 would run into the next field of the key: type 1 with quality 100 gives
  // the same key as type 2 with quality 0.
  if (type < 0 || quality < 0 || type >= 100 || quality >= 100) return nullptr;
  const auto found = attr_index_->find(AttrKey(type, level, quality));
  return found == attr_index_->end() ? nullptr : found->second;
}

const RuneRealIdRow* FuWenData::GetFuWenIdByType(int type, int quality) const {
  for (const RuneRealIdRow& row : table_->real_id_list) {
    if (row.type == type && row.quality == quality) return &row;
  }
  return nullptr;
}

const RuneRealIdRow* FuWenData::GetIsFuWenItem(int item_id) const {
  return FindBy(table_->real_id_list, &RuneRealIdRow::rune_id, item_id);
}

const RuneFetchCfgRow* FuWenData::GetFuWenCfgByItemId(int item_id) const {
  return FindBy(table_->rune_fetch, &RuneFetchCfgRow::rune_id, item_id);
}

std::vector<RuneFetchCfgRow> FuWenData::GetFuWenCfgByLayer(int layer) const {
  std::vector<RuneFetchCfgRow> rows;
  for (const RuneFetchCfgRow& row : table_->rune_fetch) {
    if (row.in_layer_open <= layer && row.pandect >= 1) rows.push_back(row);
  }
  return rows;
}

const std::vector<std::vector<RuneFetchCfgRow>>& FuWenData::GetRuneFetchList() const {
  if (rune_fetch_list_cfg_) return *rune_fetch_list_cfg_;
  // The map brings the floors into ascending order whatever the order of the table; within a floor
  // the rows keep the table's order.
  std::map<int, std::vector<RuneFetchCfgRow>> groups;
  for (const RuneFetchCfgRow& row : table_->rune_fetch) {
    if (row.pandect >= 1) groups[row.in_layer_open].push_back(row);
  }
  std::vector<std::vector<RuneFetchCfgRow>>& list = rune_fetch_list_cfg_.emplace();
  for (auto& [floor, rows] : groups) list.push_back(std::move(rows));
  return list;
}

std::vector<RuneFetchCfgRow> FuWenData::GetRuneDuiHuanList() const {
  std::vector<RuneFetchCfgRow> rows;
  for (const RuneFetchCfgRow& row : table_->rune_fetch) {
    if (row.convert_consume_rune_suipian > 1) rows.push_back(row);
  }
  return rows;
}

int FuWenData::GetRuneOpenList(int pass_layer) const {
  // Turns a count into the index of the last slot reached, or -1 when none is. With floors 0, 5
  // and 10 needed, floor 7 reaches two rows and gives 1.
  const auto reached =
      std::count_if(table_->rune_slot_open.begin(), table_->rune_slot_open.end(),
                    [&](const auto& row) { return row.need_pass_layer <= pass_layer; });
  return static_cast<int>(reached) - 1;
}

int FuWenData::GetRuneXiangQianTip(int pass_layer) const {
  // Gives the first unreached floor in table order, which is the nearest only while the rows
  // ascend. With 0, 5 and 10 needed, floor 7 gives 10; -1 means that all are reached.
  for (const RuneSlotOpenRow& row : table_->rune_slot_open) {
    if (row.need_pass_layer > pass_layer) return row.need_pass_layer;
  }
  return -1;
}

std::vector<FuWenComposeGroup> FuWenData::GetRuneComposeCfg() const {
  std::vector<FuWenComposeGroup> groups;
  std::optional<int> previous;
  for (const RuneComposeShowRow& row : table_->compose_show) {
    // An empty optional differs from every value, so the first row opens a group too. Only
    // neighbouring rows of one type share a group.
    if (row.type != previous) {
      groups.push_back({.name = row.type_name, .father_id = row.type});
      previous = row.type;
    }
    // The row goes under the group that its sub_type names, which need not be the one just opened.
    // That group must already exist: a row whose group opens further down the table is left out.
    const auto group = std::find_if(groups.begin(), groups.end(),
                                    [&](const auto& g) { return g.father_id == row.sub_type; });
    if (group != groups.end()) group->child.push_back(row);
  }
  return groups;
}

const RuneComposeRow* FuWenData::GetRuneComposeCfgById(int item_id) const {
  return FindBy(table_->rune_compose, &RuneComposeRow::get_rune_id, item_id);
}

std::vector<RuneAwakenTypeRow> FuWenData::GetAwakenTypeList(int tower_pass_level) const {
  const int stage = tower_pass_level >= GetFuWenOtherCfg().rune_awaken_need_layer ? 1 : 0;
  std::optional<int> layer;
  std::vector<RuneAwakenTypeRow> rows;
  for (const RuneAwakenTypeRow& row : table_->awaken_type) {
    // The first row at or above the stage fixes the layer, and only rows of that layer are taken.
    // With layers 0, 0, 1, 1, a tower level below the needed one yields the first two rows, and
    // from it on the last two.
    if (!layer && row.layer >= stage) layer = row.layer;
    if (layer && row.layer == *layer) rows.push_back(row);
  }
  return rows;
}

const RuneAwakenCostRow* FuWenData::GetAwakenCostList() const {
  // Before the first other-info message the count is taken as 0. Both ends of a row's range belong
  // to it, and null means that no row covers the count.
  const int times = other_ ? other_->rune_awaken_times : 0;
  for (const RuneAwakenCostRow& row : table_->awaken_cost) {
    if (row.min_times <= times && times <= row.max_times) return &row;
  }
  return nullptr;
}

bool FuWenData::IsPercentAttr(int attr_type, int plain_rate_type) {
  return attr_type >= 4 && attr_type != 5 && attr_type != 15 && attr_type != plain_rate_type;
}

bool FuWenData::StillInFenJie(const FuWenBagEntry& entry) const {
  // An index can be filled by another rune when a new bag list comes, so the index alone does not
  // identify the rune.
  const FuWenBagEntry* now = FindFenJieByIndex(entry.index);
  return now && now->type == entry.type && now->quality == entry.quality &&
         now->level == entry.level;
}

int FuWenData::ColorOf(int item_id) const {
  const ItemConfig* item = ItemCatalogue::GetItemConfig(item_id);
  return item ? item->color : 0;
}

// ---- Derived lists ----

const std::vector<FuWenBagEntry>& FuWenData::GetRuneEquipBag(std::optional<int> type) {
  if (!type) {
    // Type is compared with the sides swapped, so quality ascends while type descends. The sort is
    // done in place: a reference returned earlier shows the new order as well.
    std::stable_sort(bag_.begin(), bag_.end(), [](const auto& a, const auto& b) {
      return std::tuple(a.quality, b.type) < std::tuple(b.quality, a.type);
    });
    return bag_;
  }
  const auto inlaid = [this](int rune_type) {
    return std::any_of(grid_.begin(), grid_.end(), [&](const FuWenSlot& slot) {
      return slot.Filled() && slot.type == rune_type;
    });
  };
  for (FuWenBagEntry& entry : bag_) {
    // For a slot of type 3 with type 7 inlaid elsewhere, types 3, 9 and 7 get 0, 1 and 2 and are
    // listed in that order. With -1 for an empty slot no entry gets 0, as negative types never
    // enter bag_.
    entry.flag = entry.type == *type ? 0 : inlaid(entry.type) ? 2 : 1;
    entry.yongyou = entry.flag == 2 ? 1 : 0;
  }
  // Flag ascends, while quality descends within a flag because its sides are swapped.
  std::stable_sort(bag_.begin(), bag_.end(), [](const auto& a, const auto& b) {
    return std::tuple(a.flag, b.yongyou, b.quality) < std::tuple(b.flag, a.yongyou, a.quality);
  });
  return bag_;
}

int FuWenData::GetRuneHeChengCfgById(int rune_id, bool in_bag) const {
  // Bag copies are counted in fenjie_, the other case in the slots, where empty ones are passed
  // over.
  if (in_bag) {
    return static_cast<int>(std::count_if(fenjie_.begin(), fenjie_.end(), [&](const auto& entry) {
      return entry.rune_id == rune_id;
    }));
  }
  return static_cast<int>(std::count_if(grid_.begin(), grid_.end(), [&](const FuWenSlot& slot) {
    const RuneRealIdRow* row = slot.Filled() ? GetFuWenIdByType(slot.type, slot.quality) : nullptr;
    return row && row->rune_id == rune_id;
  }));
}

std::array<std::optional<FuWenIngredient>, 2> FuWenData::FindIngredients(
    const RuneComposeRow& recipe) const {
  // A copy is known by position and place together, since slot 2 and bag position 2 are different
  // runes.
  std::vector<FuWenIngredient> copies_taken;
  const auto taken = [&](int position, int place) {
    return std::any_of(copies_taken.begin(), copies_taken.end(), [&](const FuWenIngredient& copy) {
      return copy.position == position && copy.place == place;
    });
  };
  const auto find = [&](int rune_id) -> std::optional<FuWenIngredient> {
    for (const FuWenSlot& slot : grid_) {
      const RuneRealIdRow* row =
          slot.Filled() ? GetFuWenIdByType(slot.type, slot.quality) : nullptr;
      if (row && row->rune_id == rune_id && !taken(slot.equip_key, 0)) {
        return FuWenIngredient{.position = slot.equip_key, .place = 0, .level = slot.level};
      }
    }
    // Reached only when no free inlaid copy is left. The list's order offers the higher level
    // first among copies of one type and quality; the position returned is still the one in the
    // message, not the one in this sorted list.
    for (const FuWenBagEntry& entry : fenjie_) {
      if (entry.rune_id == rune_id && !taken(entry.fuwen_key - 1, 1)) {
        return FuWenIngredient{.position = entry.fuwen_key - 1, .place = 1, .level = entry.level};
      }
    }
    return std::nullopt;
  };
  std::array<std::optional<FuWenIngredient>, 2> found;
  found[0] = find(recipe.rune1_id);
  // Must be noted before the second search. If a recipe needs one rune twice, with copies in slot
  // 2 and at bag key 5, the results are position 2 in place 0 and position 4 in place 1; with a
  // single copy the second stays empty.
  if (found[0]) copies_taken.push_back(*found[0]);
  found[1] = find(recipe.rune2_id);
  return found;
}

// A percentage, fractions kept: a row's 229 adds 2.29 %.
double FuWenData::GetExpFuWenAddition() const {
  constexpr int kExperienceType = 4;
  constexpr double kPercentUnit = 100;
  double addition = 0;
  for (const FuWenSlot& slot : grid_) {
    // An empty slot has a negative type and so drops out here without a test of its own.
    if (slot.type != kExperienceType) continue;
    if (const RuneAttrRow* row = GetRuneAttrCfg(slot.type, slot.level, slot.quality)) {
      addition = static_cast<double>(row->add_attributes_0) / kPercentUnit;
    }
  }
  return addition;
}

// ---- Red dots ----

// Without the other-info record no free hunt is due.
int FuWenData::GetFuWenXunBaoRemind(double server_time) const {
  // A timestamp of 0 or less means that no free hunt is pending. A due one lights the dot even
  // after the tab has been shown, unlike the items below.
  if (other_ && other_->next_free_xunbao_timestamp > 0 &&
      static_cast<double>(other_->next_free_xunbao_timestamp) <= server_time) {
    return 1;
  }
  if (!is_first_open_xunbao_) return 0;
  const int item = GetFuWenOtherCfg().xunbao_consume_itemid;
  return ItemData::Instance().GetItemNumInBagById(item) >= kHuntItemsForDot ? 1 : 0;
}

bool FuWenData::SlotCanLevel(const FuWenSlot& slot) const {
  if (!other_ || slot.level >= kMaxTalliedLevel) return false;
  const RuneAttrRow* row = GetRuneAttrCfg(slot.type, slot.level, slot.quality);
  // The plain rule asks only for the cost to be covered and the level to stand below the tally's
  // cap, so a rune at its table's last level (whose cost is 0) would wear a dot that no level-up
  // can answer: it must also have a next level.
  return row && row->uplevel_need_jinghua <= other_->rune_jinghua &&
         GetRuneAttrCfg(slot.type, slot.level + 1, slot.quality) != nullptr;
}

int FuWenData::GetFuWenXiangQianRemind() {
  // Puts the shared bag list back into its default order, which is why this query is not const.
  GetRuneEquipBag();
  for (const FuWenSlot& slot : grid_) {
    if (!IsSlotOpen(slot.equip_key)) continue;
    if (slot.level <= 0) {
      // The level cap is tested here as well as in SlotCanLevel, so that a better-coloured rune in
      // the bag does not light a slot at level 100 either.
      if (GetFuWenIsCanXiangQian(slot.equip_key)) return 1;
    } else if (slot.level < kMaxTalliedLevel &&
               (SlotCanLevel(slot) || GetFuWenXiangQianColor(slot.type, slot.quality))) {
      return 1;
    }
  }
  return 0;
}

int FuWenData::GetFuWenAwakenRemind() const {
  // One item of any cost row is enough; the row for the current number of awakenings is not
  // singled out.
  for (const RuneAwakenCostRow& row : table_->awaken_cost) {
    if (ItemData::Instance().GetItemNumInBagById(row.common_awaken_item.item_id) >= 1) return 1;
  }
  return 0;
}

bool FuWenData::GetFuWenXiangQianColor(int type, int quality) const {
  const RuneRealIdRow* own = GetFuWenIdByType(type, quality);
  if (!own) return false;
  const int own_color = ColorOf(own->rune_id);
  // Looks for the same rune name in a higher colour. Entries without a table row are left out by
  // their rune_id of 0.
  return std::any_of(bag_.begin(), bag_.end(), [&](const FuWenBagEntry& entry) {
    return entry.rune_id != 0 && entry.fu_name == own->fu_name && entry.color > own_color;
  });
}

void FuWenData::SetFuWenIsCanXiangQian() {
  int clashes = 0;
  for (const FuWenSlot& slot : grid_) {
    const RuneAttrRow* slot_row =
        slot.level > 0 ? GetRuneAttrCfg(slot.type, slot.level, slot.quality) : nullptr;
    if (!slot_row) continue;
    for (const FuWenBagEntry& entry : bag_) {
      const RuneAttrRow* bag_row = GetRuneAttrCfg(entry.type, entry.level, entry.quality);
      if (bag_row && ShareAttr(*slot_row, *bag_row)) ++clashes;
    }
  }
  // An empty bag gives 0 < 0 and so false; with no rune inlaid there are no clashes, and a single
  // bag rune makes it true.
  is_can_xianqian_ = clashes < std::ssize(bag_);
  GetRuneEquipBag();
}

bool FuWenData::GetFuWenIsCanXiangQian(int slot) const {
  // The special slot has a rule of its own; the other slots share one flag, whatever their index.
  if (slot == GameEnum::SPECIAL_RUNE_INDEX) return GetSpecialRuneCanXiangQian();
  return is_can_xianqian_;
}

// Compared with the quality of the special slot's record as it stands, an empty slot would read
// the record's 0 and a special rune of the lowest quality could never light its dot, though it
// fits. An empty slot holds no rune, so every special rune in the bag is better than it.
bool FuWenData::GetSpecialRuneCanXiangQian() const {
  const FuWenSlot* special = GetSlot(GameEnum::SPECIAL_RUNE_INDEX);
  // A slot missing from a short grid counts as empty too, and -1 lies below the lowest quality, 0.
  const int held = special && special->Filled() ? special->quality : -1;
  const int special_type = GetFuWenOtherCfg().rune_special;
  return std::any_of(bag_.begin(), bag_.end(), [&](const FuWenBagEntry& entry) {
    const RuneAttrRow* row = GetRuneAttrCfg(entry.type, entry.level, entry.quality);
    return row && row->types == special_type && entry.quality > held;
  });
}

}  // namespace corvanth
