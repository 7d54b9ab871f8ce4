/*
 * Keeps the server's latest word on enchanting and breakthrough and answers questions by reading
 * it against the config tables and the worn equipment. Both features spend the same spirit power,
 * so all four setters overwrite cur_lingli_. The two lists are addressed differently: enchant
 * records by their part field, breakthrough records by their place in the list. The queries build
 * on one another, up to the red dot counts, which run CanLevelUp and CanTuPo over the worn items.
 */
#include "features/growth/equip_fumo/equip_fumo_data.h"

#include <algorithm>
#include <array>

#include "base/maths.h"
#include "player/items/equip_data.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "protocol/attribute.h"
#include "protocol/game_enum.h"

namespace corvanth {
namespace {

// The enchant order of the parts, first to last; other parts come after.
constexpr std::array kPartOrder{5, 0, 1, 7, 2, 3, 4, 6, 9, 8};

// The attribute of each breakthrough position; the fourth is the role's kind of attack.
int64_t Attribute::*TuPoMember(int position) {
  switch (position) {
    case 1:
      return &Attribute::fa_fang_yu;
    case 2:
      return &Attribute::fang_yu;
    case 3:
      return &Attribute::max_hp;
    case 4: {
      // The profession is read at each call, so a caller that kept the result would miss a change
      // of profession.
      const int prof = RoleData::BaseProf();
      const bool magic = prof == GameEnum::ROLE_PROF_3 || prof == GameEnum::ROLE_PROF_4;
      return magic ? &Attribute::fa_gong_ji : &Attribute::gong_ji;
    }
    case 5:
      return &Attribute::po_jia;
    // GetTuPoAttr skips a position that has no attribute.
    default:
      return nullptr;
  }
}

// Counts from the end so that earlier parts rank higher: part 5 gives 10 - 1 = 9, part 0 gives 8
// and part 8 gives 0. An unlisted part also gives 0, which leaves its order against part 8 to the
// stable sort.
int PartRank(int part) {
  const auto found = std::find(kPartOrder.begin(), kPartOrder.end(), part);
  if (found == kPartOrder.end()) return 0;
  return static_cast<int>(std::distance(found, kPartOrder.end())) - 1;
}

}  // namespace

void EquipFuMoData::SetEquipFuMoRetInfo(const SCEquipFuMoRetInfo& info) {
  cur_lingli_ = info.cur_lingli;
  cur_floor_ = info.cur_floor;
  info_list_ = info.info_list;
}

// The spirit power is taken even when the part has no record. Levels are written only into a
// record already held, so a level-up cannot add a part that the full info did not list.
void EquipFuMoData::SetEquipFuMoRetLevelUp(const SCEquipFuMoRetLevelUp& level_up) {
  cur_lingli_ = level_up.cur_lingli;
  FuMoRecord* record = FindBy(info_list_, &FuMoRecord::part, level_up.part);
  if (!record) return;
  record->order = level_up.cur_order;
  record->level = level_up.cur_level;
  record->total_level = level_up.cur_total_level;
}

void EquipFuMoData::SetFuMoTuPoInFoRst(const SCFuMoTuPoInFoRst& info) {
  cur_lingli_ = info.cur_lingli;
  tupo_list_ = info.m_tupo_attr_list;
}

void EquipFuMoData::SetFuMoTuPoRst(const SCFuMoTuPoRst& result) {
  cur_lingli_ = result.cur_lingli;
  // A part outside the stored list is ignored; the list never grows here.
  if (TuPoRecord* record = At(tupo_list_, result.part)) *record = result.m_tupo_attr;
}

const FuMoRecord* EquipFuMoData::GetInfo(int part) const {
  return FindBy(info_list_, &FuMoRecord::part, part);
}

const TuPoRecord* EquipFuMoData::GetTupo(int part) const { return At(tupo_list_, part); }

std::vector<ItemDataWrapper> EquipFuMoData::GetFuMoDataList() const {
  std::vector<ItemDataWrapper> list;
  // Item id 0 marks an empty slot, as it does in WornAt.
  for (const auto& [index, item] : EquipData::Instance().GetDataList()) {
    if (item.item_id != 0) list.push_back(item);
  }
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    return PartRank(a.index) > PartRank(b.index);
  });
  return list;
}

const ItemDataWrapper* EquipFuMoData::WornAt(int part) const {
  const ItemDataWrapper* item = Find(EquipData::Instance().GetDataList(), part);
  return item && item->item_id != 0 ? item : nullptr;
}

// The three thresholds are inclusive, and an item with no config meets no limit.
bool EquipFuMoData::MeetsLimit(const ItemDataWrapper& item, const FuMoOpenLimitRow& limit) const {
  const ItemConfig* config = ItemData::GetItemConfig(item.item_id);
  return config && config->order >= limit.order && config->color >= limit.color &&
         item.param.star_level >= limit.star;
}

const FuMoOpenLimitRow* EquipFuMoData::GetOpenLimit(int part) const {
  return FindBy(table_->fumo_open_limit, &FuMoOpenLimitRow::part, part);
}

// A part without a limit row counts as closed, whatever is worn there.
bool EquipFuMoData::IsOpenPart(int part) const {
  const ItemDataWrapper* item = WornAt(part);
  const FuMoOpenLimitRow* limit = GetOpenLimit(part);
  return item && limit && MeetsLimit(*item, *limit);
}

const FuMoLevelUpRow* EquipFuMoData::GetLevelUpcfg(int total_level) const {
  return FindBy(table_->fumo_levelup, &FuMoLevelUpRow::total_level, total_level);
}

// Next means the following row in the table, not total_level + 1. The pointer difference gives the
// row's place, since FindBy points into that same vector; past the last row the result is null.
const FuMoLevelUpRow* EquipFuMoData::GetNextLevelUpcfg(int total_level) const {
  const FuMoLevelUpRow* row = GetLevelUpcfg(total_level);
  if (!row) return nullptr;
  return At(table_->fumo_levelup, row - table_->fumo_levelup.data() + 1);
}

// The number of rows stands for the last total level, so the table must run from 1 without gaps:
// 100 rows must end at level 100.
int EquipFuMoData::GetMaxLevel() const { return static_cast<int>(table_->fumo_levelup.size()); }

std::optional<int> EquipFuMoData::GetNeedLevel(int order, int level) const {
  const FuMoOrderRow* row = FindBy(table_->fumo_order, &FuMoOrderRow::order, order);
  if (!row) return std::nullopt;
  // With max_level 10 and level 4 this gives 10 - 4 + 1 = 7. The subtraction is done in 64 bits so
  // that it cannot overflow before the clamp.
  return ClampToInt(int64_t{row->max_level} - level + 1);
}

// Finds the order first, then that order's cap. Later matching rows replace earlier ones, so table
// order matters: with floor 1 giving order 2 and floor 3 giving order 4, a current floor of 2
// yields order 2. Without a matching order row the cap is 0, and CanLevelUp refuses.
int EquipFuMoData::GetCanFuMoToMaxLevelByPart(int part) const {
  int order = 0;
  for (const FuMoSpecialAttrRow& row : table_->fumo_special_attr) {
    if (row.part == part && row.floor <= cur_floor_) order = row.order;
  }
  int max_total_level = 0;
  for (const FuMoOrderRow& row : table_->fumo_order) {
    if (row.order == order) max_total_level = row.max_total_level;
  }
  return max_total_level;
}

std::vector<const FuMoSpecialAttrRow*> EquipFuMoData::GetAllAttrList(int part) const {
  std::vector<const FuMoSpecialAttrRow*> rows;
  for (const FuMoSpecialAttrRow& row : table_->fumo_special_attr) {
    // The pointers lead into the loaded table, so they must not be kept beyond its life.
    if (row.part == part && row.is_show == 1) rows.push_back(&row);
  }
  return rows;
}

// Spirit power equal to the cost is enough, but the total level must lie below the cap. Whether
// the part is worn and open is not tested here; CheckFuMoRemind does that itself.
bool EquipFuMoData::CanLevelUp(int part) const {
  const FuMoRecord* record = GetInfo(part);
  if (!record || record->total_level == 0) return false;
  const FuMoLevelUpRow* cost = GetLevelUpcfg(record->total_level);
  return cost && cur_lingli_ >= cost->next_lingli &&
         record->total_level < GetCanFuMoToMaxLevelByPart(part);
}

std::vector<const FuMoSpecialAttrRow*> EquipFuMoData::GetRealAttrList(int part) const {
  const FuMoRecord* record = GetInfo(part);
  if (!record || !IsOpenPart(part)) return {};
  std::vector<const FuMoSpecialAttrRow*> rows = GetAllAttrList(part);
  // Keeps what is in force now: both the floor and the order of a row must have been reached.
  std::erase_if(rows, [&](const FuMoSpecialAttrRow* row) {
    return row->floor > cur_floor_ || row->order > record->order;
  });
  return rows;
}

// An empty result means that no bonus applies, which a caller can tell apart from a configured 0.
std::optional<int> EquipFuMoData::GetRealBaseAttr(int part) const {
  const FuMoRecord* record = GetInfo(part);
  if (!record || record->total_level == 0 || !IsOpenPart(part)) return std::nullopt;
  const FuMoLevelUpRow* row = GetLevelUpcfg(record->total_level);
  if (!row) return std::nullopt;
  return row->base_attr_up_per;
}

int EquipFuMoData::CheckFuMoRemind() const {
  if (info_list_.empty()) return 0;
  int count = 0;
  for (const ItemDataWrapper& item : GetFuMoDataList()) {
    if (!CanLevelUp(item.index)) continue;
    // Adds one for each limit row met, so the count equals the number of parts as long as a part
    // has one row.
    for (const FuMoOpenLimitRow& limit : table_->fumo_open_limit) {
      if (limit.part == item.index && MeetsLimit(item, limit)) ++count;
    }
  }
  return count;
}

bool EquipFuMoData::IsHasOneMaxLevel() const {
  const int max_level = GetMaxLevel();
  // An empty list gives false, which keeps the breakthrough tab locked until enchant records
  // arrive.
  return std::any_of(info_list_.begin(), info_list_.end(),
                     [&](const FuMoRecord& record) { return record.total_level == max_level; });
}

bool EquipFuMoData::IsMaxLevelByPart(int part) const {
  const FuMoRecord* record = GetInfo(part);
  return record && record->total_level == GetMaxLevel();
}

// Position p is bit p - 1: a mask of 5, binary 101, locks positions 1 and 3.
bool EquipFuMoData::CheckIsLockByID(int lock_mask, int position) {
  return position >= 1 && HasBit(static_cast<uint32_t>(lock_mask), position - 1);
}

int EquipFuMoData::GetLockNum(int part) const {
  const TuPoRecord* record = GetTupo(part);
  if (!record) return 0;
  int locks = 0;
  // Only positions present in the unsaved roll are counted; higher bits of the mask add nothing to
  // the price.
  for (int position = 1; position <= std::ssize(record->m_tupo_attr_unsave); ++position) {
    if (CheckIsLockByID(record->m_tupo_lock, position)) ++locks;
  }
  return locks;
}

// Types count from 0, so callers holding a position pass position - 1.
int EquipFuMoData::GetMaxAttrByType(int attr_type) const {
  const TuPoLimitRow* row = FindBy(table_->tupo_limit, &TuPoLimitRow::attr_type, attr_type);
  return row ? row->max_value : 0;
}

int64_t EquipFuMoData::GetTuPoConsumeByLockNum(int lock_num) const {
  const TuPoCostRow* row = FindBy(table_->tupo_cost, &TuPoCostRow::locknum, lock_num);
  return row ? row->cost_lingli : 0;
}

int EquipFuMoData::GetTuPoConsumeGoldByLockNum(int lock_num) const {
  const TuPoCostRow* row = FindBy(table_->tupo_cost, &TuPoCostRow::locknum, lock_num);
  return row ? row->cost_yuanbao : 0;
}

// Unknown state counts as full, so CanTuPo refuses and the red dot stays off until a record is
// there. One position below its maximum is enough for false.
bool EquipFuMoData::CheckIsMaxAllValue(int part) const {
  if (tupo_list_.empty()) return true;
  const TuPoRecord* record = GetTupo(part);
  if (!record) return true;
  for (int position = 1; position <= std::ssize(record->m_tupo_attr_existed); ++position) {
    if (record->m_tupo_attr_existed[position - 1] < GetMaxAttrByType(position - 1)) return false;
  }
  return true;
}

double EquipFuMoData::GetTuPoOrbFill(int part, int position) const {
  const TuPoRecord* record = GetTupo(part);
  const int* value = record ? At(record->m_tupo_attr_existed, position - 1) : nullptr;
  if (!value) return 0;
  // A saved value of 30 against a maximum of 120 fills 0.25; a value above the maximum stays at 1.
  return std::clamp(Ratio(*value, GetMaxAttrByType(position - 1)), 0.0, 1.0);
}

// The price depends on the locks now set, so it is looked up after counting them. Bound gold or
// unbound gold must cover the whole gold price alone; the two are not added together.
bool EquipFuMoData::CanTuPo(int part) const {
  if (!IsMaxLevelByPart(part) || !GetTupo(part) || CheckIsMaxAllValue(part)) return false;
  const int locks = GetLockNum(part);
  if (GetTuPoConsumeByLockNum(locks) > cur_lingli_) return false;
  const int gold = GetTuPoConsumeGoldByLockNum(locks);
  return RoleData::GetIsEnoughBindGold(gold) || RoleData::GetIsEnoughUseGold(gold);
}

int EquipFuMoData::CheckTuPoRemind() const {
  int count = 0;
  // Walking the worn items means that a part with nothing on it adds no red dot, even if its
  // record would allow a roll.
  for (const ItemDataWrapper& item : GetFuMoDataList()) {
    if (CanTuPo(item.index)) ++count;
  }
  return count;
}

// Element 0 is position 1. Position 4 lands on physical or magic attack by the current role's
// profession, so the same values can give a different result for another role.
Attribute EquipFuMoData::GetTuPoAttr(const std::vector<int>& values) {
  Attribute attribute;
  for (int position = 1; position <= std::ssize(values); ++position) {
    if (int64_t Attribute::*member = TuPoMember(position))
      attribute.*member += values[position - 1];
  }
  return attribute;
}

}  // namespace corvanth
