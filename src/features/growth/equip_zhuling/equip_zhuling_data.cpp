/*
 * Keeps the spirit bag, the slots of each part and the suit levels as the server last sent them,
 * and derives everything the windows and the red dot need. The setters overwrite or merge
 * messages, and the getters join that state with the configuration tables and the worn equipment.
 * A spirit or slot with a negative type is empty, so readers test the type before using the level.
 * The best bag spirit of each type is cached: bag setters only mark the cache stale, and
 * GetEquipZhuItemHaveMark rebuilds it on the next read.
 */
#include "features/growth/equip_zhuling/equip_zhuling_data.h"

#include <algorithm>
#include <array>

#include "base/log.h"
#include "base/maths.h"
#include "player/items/equip_data.h"
#include "player/items/item_data.h"
#include "protocol/game_enum.h"

namespace corvanth {
namespace {

// The effect of a part's spirits, by type and tier; a tier begins at a sum of levels.
constexpr std::array<std::array<int, 3>, EquipZhulingData::kSpiritTypes> kItemEffect{
    {{48, 52, 56}, {47, 51, 55}, {46, 50, 54}, {49, 53, 57}}};
// Must ascend, and must have as many entries as each row of kItemEffect has columns, since the
// tier picks the column.
constexpr std::array kEffectLevel{1, 5, 9};

// Gives 0 below the first threshold, else the number of thresholds reached: a sum of 4 is tier 1,
// 5 is tier 2 and 12 is tier 3.
int EffectTier(int level_sum) {
  int tier = 0;
  for (int i = 0; i < std::ssize(kEffectLevel); ++i) {
    if (level_sum >= kEffectLevel[i]) tier = i + 1;
  }
  return tier;
}

// Adds to whatever totals already holds, so several parts can be summed by repeated calls. Types
// keep the order in which they were first met.
void AddAttrs(const std::vector<ZhulingSpirit>& slots, std::vector<ZhulingAttr>& totals) {
  for (const ZhulingSpirit& slot : slots) {
    for (const ZhulingAttr& attr : slot.rand_attr_list) {
      if (attr.attr_value <= 0) continue;
      ZhulingAttr* total = FindBy(totals, &ZhulingAttr::attr_type, attr.attr_type);
      if (total) {
        // The sum is taken in 64 bits and then clamped, as two large int values could overflow
        // before the clamp.
        total->attr_value = ClampToInt(int64_t{total->attr_value} + attr.attr_value);
      } else {
        totals.push_back(attr);
      }
    }
  }
}

}  // namespace

void EquipZhulingData::StoreSpirit(const ZhulingSpirit& spirit) {
  // Keys of bag_ therefore stay within 0 to kBagCapacity - 1, whatever the message holds.
  if (spirit.bag_index < 0 || spirit.bag_index >= kBagCapacity) {
    WarningLog("spirit bag: grid %d lies outside the bag of %d, ignored", spirit.bag_index,
               kBagCapacity);
    return;
  }
  // A later spirit for the same grid replaces the earlier one; emptied grids are stored too, with
  // their negative type.
  bag_[spirit.bag_index] = spirit;
}

void EquipZhulingData::SetEquipZhuLingBagInfo(const SCEquipZhuLingBagInfo& info) {
  // Type 0 starts a new bag; any other type adds to the grids already held, so a bag can arrive in
  // several messages.
  if (info.info_type == 0) bag_.clear();
  for (const ZhulingSpirit& spirit : info.bag_info_list) StoreSpirit(spirit);
  has_bag_ = true;
  is_init_item_max_have_mark_ = true;
}

void EquipZhulingData::SetEquipZhuLingBagSingleInfo(const SCEquipZhuLingBagSingleInfo& info) {
  const ZhulingSpirit& spirit = info.bag_single_grid;
  // Checked here as well as in StoreSpirit, so that a rejected spirit does not reach singles_
  // either.
  if (spirit.bag_index < 0 || spirit.bag_index >= kBagCapacity) {
    WarningLog("spirit bag: grid %d lies outside the bag of %d, ignored", spirit.bag_index,
               kBagCapacity);
    return;
  }
  StoreSpirit(spirit);
  singles_.push_back(spirit);
  is_init_item_max_have_mark_ = true;
}

void EquipZhulingData::SetEquipZhuLingEquipGridInfo(const SCEquipZhuLingEquipGridInfo& info) {
  // Replaces all parts at once, so pointers from GetEquipZhuLingPartInfo must not be kept across
  // this message. The cache of best spirits depends on the bag alone and stays valid.
  part_info_list_ = info.part_info_list;
  part_type_list_ = info.part_type_list;
}

void EquipZhulingData::SetEquipZhuLingSuitInfo(const SCEquipZhuLingSuitInfo& info) {
  suit_level_list_ = info.suit_level_list;
  suit_open_index_ = info.suit_open_index;
}

int EquipZhulingData::GetBagGridCount(int shown) const {
  if (bag_.empty()) return shown;
  // Room up to the last stored grid plus one more: a last index of 30 needs 31 grids and gives 32,
  // unless `shown` is larger.
  return std::max(shown, bag_.rbegin()->first + 2);
}

const std::vector<ZhulingSpirit>* EquipZhulingData::GetEquipZhuLingPartInfo(int part) const {
  return Find(part_info_list_, part);
}

int EquipZhulingData::GetPartType(int part) const {
  const int* type = Find(part_type_list_, part);
  return type ? *type : -1;
}

const ZhulingPartOpenLimitRow* EquipZhulingData::GetEquipZhuLingPartOpenLimit(int part) const {
  const ZhulingPartOpenLimitRow* found = nullptr;
  for (const ZhulingPartOpenLimitRow& row : table_->part_open_limit) {
    if (row.part == part) found = &row;  // The later row wins.
  }
  return found;
}

int EquipZhulingData::GetSuitLevel(int type) const {
  const int* level = Find(suit_level_list_, type);
  return level ? *level : 0;
}

// The cache is mutable so that const readers can refresh it; any new code that changes bag_ must
// set the flag. The returned reference changes content at the next rebuild.
const std::map<int, ZhulingSpirit>& EquipZhulingData::GetEquipZhuItemHaveMark() const {
  if (!is_init_item_max_have_mark_) return item_max_have_mark_;
  item_max_have_mark_.clear();
  for (const auto& [index, spirit] : bag_) {
    if (spirit.type < 0) continue;
    const ZhulingSpirit* best = Find(item_max_have_mark_, spirit.type);
    // Strictly greater, so equal levels keep the lower grid: levels 3, 5, 5 in grids 0, 4, 7 leave
    // the spirit of grid 4.
    if (!best || spirit.level > best->level) item_max_have_mark_[spirit.type] = spirit;
  }
  is_init_item_max_have_mark_ = false;
  return item_max_have_mark_;
}

int EquipZhulingData::GetEquipZhuLingBagNum(int level) const {
  return static_cast<int>(std::count_if(bag_.begin(), bag_.end(), [&](const auto& entry) {
    return entry.second.type >= 0 && entry.second.level == level;
  }));
}

bool EquipZhulingData::GetZhuLingPartIsOpen(const ItemDataWrapper& equip) const {
  const ItemConfig* config = ItemData::GetItemConfig(equip.item_id);
  // All three minimums must be met, and a part without a limit row or an item without
  // configuration counts as closed.
  const ZhulingPartOpenLimitRow* limit = GetEquipZhuLingPartOpenLimit(equip.index);
  return config && limit && config->order >= limit->order && config->color >= limit->color &&
         equip.param.star_level >= limit->star;
}

std::vector<ZhulingAttr> EquipZhulingData::GetZhuLingPartAllValue(
    const std::vector<ZhulingSpirit>& slots) {
  std::vector<ZhulingAttr> totals;
  AddAttrs(slots, totals);
  return totals;
}

ZhulingPart EquipZhulingData::GetZhuLingPartData(const ItemDataWrapper& equip) const {
  ZhulingPart part{.equip = equip, .is_open = GetZhuLingPartIsOpen(equip)};
  const std::vector<ZhulingSpirit>* slots = GetEquipZhuLingPartInfo(equip.index);
  if (slots) part.all_value_list = GetZhuLingPartAllValue(*slots);
  part.item_type = GetPartType(equip.index);
  const std::map<int, ZhulingSpirit>& best = GetEquipZhuItemHaveMark();
  int level_sum = 0;
  // A part with no slot data runs over an empty vector and ends with no slots and tier 0.
  for (const ZhulingSpirit& spirit : slots ? *slots : std::vector<ZhulingSpirit>{}) {
    ZhulingSlot slot{.spirit = spirit, .is_open = part.is_open};
    if (spirit.type >= 0) {
      level_sum += spirit.level;
      const ZhulingSpirit* better = Find(best, spirit.type);
      // Only a higher level of the same type counts; an equal one is no improvement.
      slot.is_uplevel = better && better->level > spirit.level;
    } else {
      // An empty slot is marked at once while the part has no type; once it has one, the bag must
      // hold a spirit of that type.
      slot.is_uplevel = part.item_type < 0 || Find(best, part.item_type) != nullptr;
    }
    part.is_uplevel = part.is_uplevel || slot.is_uplevel;
    part.slots.push_back(std::move(slot));
  }
  part.effect_type = EffectTier(level_sum);
  return part;
}

std::optional<ZhulingPart> EquipZhulingData::GetWornPartData(int part) const {
  const ItemDataWrapper* equip = EquipData::Instance().GetGridData(part);
  if (!equip || equip->item_id == 0) return std::nullopt;
  return GetZhuLingPartData(*equip);
}

std::vector<ZhulingPart> EquipZhulingData::GetZhuLingDataList() const {
  std::vector<ZhulingPart> list;
  for (const auto& [index, equip] : EquipData::Instance().GetDataList()) {
    if (equip.item_id == 0) continue;
    ZhulingPart part = GetZhuLingPartData(equip);
    // This part goes to the front, and the others keep the order of the equipment list.
    if (index == GameEnum::EQUIP_INDEX_WUQI) {
      list.insert(list.begin(), std::move(part));
    } else {
      list.push_back(std::move(part));
    }
  }
  return list;
}

std::vector<ZhulingAttr> EquipZhulingData::GetZhuLingAllValueList() const {
  std::vector<ZhulingAttr> totals;
  // The walk direction sets the order of the result: types on the highest-numbered part come
  // first.
  for (auto part = part_info_list_.rbegin(); part != part_info_list_.rend(); ++part) {
    AddAttrs(part->second, totals);
  }
  return totals;
}

const ZhulingStuffRow* EquipZhulingData::GetZhulingStuff(int type, int level) const {
  const ZhulingStuffRow* found = nullptr;
  for (const ZhulingStuffRow& row : table_->zhuling_stuff) {
    // The search runs on after a match, so the last matching row wins.
    if (row.type == type && row.level == level) found = &row;
  }
  return found;
}

std::optional<std::vector<ZhulingSuitStep>> EquipZhulingData::GetZhulingSuitList(int type) const {
  const ZhulingSuitSkillRow* skill = GetZhulingSkillByIndex(type);
  std::vector<ZhulingSuitStep> steps;
  for (const ZhulingSuitAttrRow& row : table_->suit_attr) {
    // Without a skill row each attribute row is skipped, so the result is empty just as for an
    // unknown type.
    if (row.type != type || !skill) continue;
    steps.push_back({.row = row,
                     .act_level = GetSuitLevel(type),
                     .is_open_skill = row.seq == skill->seq,
                     .skill_jihuo = skill->skill_jihuo});
  }
  if (steps.empty()) return std::nullopt;
  // A stable sort keeps steps of equal role_zhuling_lv in table order.
  std::stable_sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) {
    return a.row.role_zhuling_lv < b.row.role_zhuling_lv;
  });
  return steps;
}

std::optional<int> EquipZhulingData::GetZhulingRecycleCoin(int type, int level) const {
  const ZhulingRecycleRow* row = FindIf(table_->recycle, [&](const ZhulingRecycleRow& recycle) {
    return recycle.type == type && recycle.level == level;
  });
  // No value means the table has no price, which a caller can tell apart from a price of 0.
  if (!row) return std::nullopt;
  return row->coin;
}

const std::vector<ZhulingComposeRow>& EquipZhulingData::GetZhulingComposeList() const {
  return table_->zhuling_stuff_compose;
}

std::vector<ZhulingSpirit> EquipZhulingData::GetZhulingComposeBagData(
    int type, int level, const std::vector<int>& placed) const {
  std::vector<ZhulingSpirit> candidates;
  for (const auto& [index, spirit] : bag_) {
    // Spirits in `placed` are matched by grid index, so another one of the same type and level
    // remains a candidate.
    if (spirit.type != type || spirit.level != level || Contains(placed, index)) continue;
    candidates.push_back(spirit);
  }
  return candidates;
}

const ZhulingSuitSkillRow* EquipZhulingData::GetZhulingSkillByIndex(int type) const {
  return FindBy(table_->suit_skill, &ZhulingSuitSkillRow::type, type);
}

// Two type 1 spirits of levels 3 and 4 sum to 7, which is tier 2, so the effect is 51. If types
// were mixed, the last filled slot would decide.
std::optional<int> EquipZhulingData::GetZhulingItemEffect(int part) const {
  const std::vector<ZhulingSpirit>* slots = GetEquipZhuLingPartInfo(part);
  if (!slots) return std::nullopt;
  int level_sum = 0;
  int type = -1;
  for (const ZhulingSpirit& slot : *slots) {
    if (slot.type < 0) continue;
    level_sum += slot.level;
    type = slot.type;
  }
  const int tier = EffectTier(level_sum);
  // Tier 0 must be ruled out before the lookup: it would index column -1, and with no filled slot
  // the type is still -1.
  if (tier == 0 || type >= kSpiritTypes) return std::nullopt;
  return kItemEffect[type][tier - 1];
}

// The part must be present in part_info_list_, because its slots are dereferenced unchecked; the
// caller takes its parts from that map.
bool EquipZhulingData::PartImprovable(int part) const {
  const int bound = GetPartType(part);
  // A part without a type counts as improvable without a look at the bag; the caller has already
  // made sure the bag holds some spirit.
  if (bound < 0) return true;
  const std::map<int, ZhulingSpirit>& best = GetEquipZhuItemHaveMark();
  for (const ZhulingSpirit& slot : *GetEquipZhuLingPartInfo(part)) {
    if (slot.type < 0 && Find(best, bound)) return true;
    const ZhulingSpirit* better = slot.type >= 0 ? Find(best, slot.type) : nullptr;
    if (better && better->level > slot.level) return true;
  }
  return false;
}

int EquipZhulingData::GetZhulingZhuangBeiRemind() const {
  if (GetEquipZhuItemHaveMark().empty() || part_info_list_.empty()) return 0;
  // The dot also needs at least one spirit of exactly level 1 in the bag.
  if (GetEquipZhuLingBagNum(1) == 0) return 0;
  const ItemGrids& worn = EquipData::Instance().GetDataList();
  for (const auto& [part, slots] : part_info_list_) {
    const ItemDataWrapper* equip = Find(worn, part);
    // Slots of a part with nothing worn, or with equipment below the opening limits, do not light
    // the dot.
    if (!equip || equip->item_id == 0 || !GetZhuLingPartIsOpen(*equip)) continue;
    if (PartImprovable(part)) return 1;
  }
  return 0;
}

}  // namespace corvanth
