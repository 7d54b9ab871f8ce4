/*
 * Holds the zodiac state the server sends and answers questions about it: levels, attribute
 * totals, power, costs and red dots. A full message replaces the state and refreshes the lowest
 * levels, while an equipment message changes one slot of it; the getters then combine that state
 * with the config tables and, for the dots, the bag. Signs go by two numbers, seq 0-11 for sign
 * levels and table rows and index 1-12 for star souls and equipment, so passing from one to the
 * other takes a shift of one.
 */
#include "features/growth/achievement/zodiac_data.h"

#include <algorithm>
#include <limits>
#include <set>

#include "base/format.h"
#include "base/log.h"
#include "base/maths.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_data.h"
#include "protocol/game_enum.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

int64_t Have(int item_id) { return ItemData::Instance().GetItemNumInBagById(item_id); }

// Matches the exact level, not the nearest tier below it. The tier walk gives 0 when nothing is
// reached, so a sheet with no row for level 0 yields null there.
template <typename Rows>
const ZodiacThresholdRow* RowAtLevel(const Rows& rows, int level) {
  for (const ZodiacThresholdRow& row : rows) {
    if (row.level == level) return &row;
  }
  return nullptr;
}

}  // namespace

// With rows at 10, 20 and 30, a value of 25 gives current 20 and next 30, a value of 5 gives 0 and
// 10, and 30 or more gives 30 for both. The walk stops at the first row above the value, so a row
// out of order could end it too early.
ZodiacTier WalkThresholds(const std::vector<ZodiacThresholdRow>& rows, int value) {
  ZodiacTier tier;
  for (const ZodiacThresholdRow& row : rows) {
    if (value < row.level) {
      tier.next = row.level;
      return tier;
    }
    tier.current = row.level;
  }
  tier.next = tier.current;
  return tier;
}

// A message that leaves a list out keeps the lowest levels worked out from the last full list.
void ZodiacState::SetSCChineseZodiacInfo(const SCChineseZodiacAllInfo& info) {
  // Stored first because GetStarSoulLevelByIndex, called below, reads info_ and not the message.
  info_ = info;
  received_ = true;
  // The total level is the lowest sign level, not a sum: levels 3, 5 and 4 give 3. An empty list
  // must stay out, since min_element would return its end, which cannot be read.
  if (!info_.zodiac_level_list.empty()) {
    total_level_ =
        *std::min_element(info_.zodiac_level_list.begin(), info_.zodiac_level_list.end());
  }
  // The peak can only rise, so a later, lower level leaves it as it was. An index outside 1-12 is
  // skipped because the array has no place for it, or just the unused entry 0.
  for (const auto& [index, level] : info_.xinghun_level_list) {
    if (index < 1 || index > kSigns) continue;
    history_highest_level_[index] =
        std::max(history_highest_level_[index], GetStarSoulLevelByIndex(index));
  }
  if (!info_.xinghun_level_list.empty()) {
    // Starts from the top so that any lower sign pulls it down. All twelve signs are asked, so one
    // the list leaves out counts as 0 and makes the lowest 0.
    int lowest = kMaxStarSoul;
    for (int index = 1; index <= kSigns; ++index) {
      lowest = std::min(lowest, GetStarSoulLevelByIndex(index));
    }
    starsoul_average_level_ = lowest;
  }
}

int ZodiacState::GetHistoryHighestLevel(int index) const {
  return index >= 1 && index <= kSigns ? history_highest_level_[index] : 0;
}

Attribute ZodiacState::GetSingleShengXiaoAttr(int seq) const {
  return CommonDataManager::GetAttributteByClass(At(table_->single_info, seq));
}

Attribute ZodiacState::GetAllSingleAttr() const {
  Attribute total;
  for (int seq = 0; seq < kSigns; ++seq) {
    total = CommonDataManager::AddAttributeAttr(
        total, CommonDataManager::MulAttribute(GetSingleShengXiaoAttr(seq), ZodiacLevel(seq)));
  }
  return total;
}

ZodiacTier ZodiacState::GetUpCapShengXiaoLevel() const {
  return WalkThresholds(table_->suit_info, total_level_);
}

const ZodiacThresholdRow* ZodiacState::GetTotalLevelCfgByLevel(int level) const {
  return RowAtLevel(table_->suit_info, level);
}

Attribute ZodiacState::GetCurLevelAttr(int level) const {
  return CommonDataManager::GetAttributteByClass(GetTotalLevelCfgByLevel(level));
}

// A star-soul row holds the whole amount for its level, so a sign adds one row and not the sum of
// the rows up to it.
Attribute ZodiacState::GetAllStarSoulAttr() const {
  Attribute total;
  for (const auto& [index, level] : info_.xinghun_level_list) {
    total = CommonDataManager::AddAttributeAttr(
        total,
        CommonDataManager::GetAttributteByClass(GetStarSoulCfgByIndexAndLevel(index, level)));
  }
  return total;
}

ZodiacTier ZodiacState::GetStarSoulExtraLevel() const {
  return WalkThresholds(table_->xinghun_extra_info, starsoul_average_level_);
}

const ZodiacThresholdRow* ZodiacState::GetStarSoulExtraAttrByLevel(int level) const {
  return RowAtLevel(table_->xinghun_extra_info, level);
}

// The tier goes by the lowest star soul, so one sign left behind holds the extra back.
Attribute ZodiacState::GetStarSoulExtraLevelAttr() const {
  return CommonDataManager::GetAttributteByClass(
      GetStarSoulExtraAttrByLevel(GetStarSoulExtraLevel().current));
}

Attribute ZodiacState::GetAllStarSoulAttrAndExtraAttr() const {
  return CommonDataManager::AddAttributeAttr(GetStarSoulExtraLevelAttr(), GetAllStarSoulAttr());
}

Attribute ZodiacState::GetAllActivationStarSoulAttr(int index) const {
  return CommonDataManager::GetAttributteByClass(
      GetStarSoulCfgByIndexAndLevel(index, GetStarSoulLevelByIndex(index)));
}

// The cost of the next step stands in the row of the current level, not of the level to be
// reached. No row gives item 0, which the star-soul popup takes as no item to show.
int ZodiacState::GetStarSoulUpLevelItem(int index) const {
  const ZodiacStarSoulRow* row =
      GetStarSoulCfgByIndexAndLevel(index, GetStarSoulLevelByIndex(index));
  return row ? row->consume_stuff_id : 0;
}

// Falls back to 1 rather than 0, so that an empty bag does not meet the cost when there is no row.
int ZodiacState::GetConsumeItenNum(int index) const {
  const ZodiacStarSoulRow* row =
      GetStarSoulCfgByIndexAndLevel(index, GetStarSoulLevelByIndex(index));
  return row ? row->consume_stuff_num : 1;
}

int64_t ZodiacState::GetNextLevelAddCapacityByZodiacAndIndex(int index, int slot) const {
  const Attribute one = CommonDataManager::GetAttributteByClass(EquipRow(slot));
  // Levels in the full state are kept as sent, without a clamp, so this cap keeps level + 1 below
  // from overflowing an int.
  const int level =
      std::min(GetLevelByZodiacTypeAndIndex(index, slot), std::numeric_limits<int>::max() - 1);
  return CommonDataManager::GetCapability(CommonDataManager::MulAttribute(one, level + 1)) -
         CommonDataManager::GetCapability(CommonDataManager::MulAttribute(one, level));
}

int64_t ZodiacState::GetTotalCap() const {
  Attribute total;
  for (const auto& [index, slots] : info_.chinesezodiac_equip_list) {
    for (const auto& [slot, level] : slots) {
      total = CommonDataManager::AddAttributeAttr(
          total, CommonDataManager::MulAttribute(
                     CommonDataManager::GetAttributteByClass(EquipRow(slot)), level));
    }
  }
  return CommonDataManager::GetCapability(total);
}

// A change for a sign or slot the full state did not name is left out.
void ZodiacState::SetSCChineseZodiacEquipInfo(const SCChineseZodiacEquipInfo& info) {
  // Kept even when the change is then ignored, so LastEquipChange tells what was sent, not what
  // was applied.
  last_equip_change_ = info;
  // The message counts signs and slots from 0 and the stored lists from 1: sign 4, slot 0 is found
  // under 5 and 1. Negative values are refused, and so is the largest int, on which the + 1 would
  // overflow.
  constexpr int kLast = std::numeric_limits<int>::max();
  const bool named = info.zodiac_type >= 0 && info.zodiac_type < kLast && info.equip_type >= 0 &&
                     info.equip_type < kLast;
  const auto sign = named ? info_.chinesezodiac_equip_list.find(info.zodiac_type + 1)
                          : info_.chinesezodiac_equip_list.end();
  if (sign == info_.chinesezodiac_equip_list.end() || !sign->second.contains(info.equip_type + 1)) {
    WarningLog("zodiac equipment change ignored: sign %d, slot %d", info.zodiac_type,
               info.equip_type);
    return;
  }
  sign->second[info.equip_type + 1] =
      std::clamp(info.equip_level, 0, GameEnum::SHENGXIAO_EQUIP_MAX_LEVEL);
}

int ZodiacState::ZodiacLevel(int seq) const {
  const int* level = At(info_.zodiac_level_list, seq);
  return level ? *level : 0;
}

int ZodiacState::GetStarSoulLevelByIndex(int index) const {
  const auto found = info_.xinghun_level_list.find(index);
  return found == info_.xinghun_level_list.end() ? 0 : std::clamp(found->second, 0, kMaxStarSoul);
}

int ZodiacState::GetLevelByZodiacTypeAndIndex(int index, int slot) const {
  const auto sign = info_.chinesezodiac_equip_list.find(index);
  if (sign == info_.chinesezodiac_equip_list.end()) return 0;
  const auto level = sign->second.find(slot);
  return level == sign->second.end() ? 0 : level->second;
}

std::vector<int> ZodiacState::Slots(int index) const {
  std::vector<int> slots;
  const auto sign = info_.chinesezodiac_equip_list.find(index);
  if (sign == info_.chinesezodiac_equip_list.end()) return slots;
  for (const auto& [slot, level] : sign->second) slots.push_back(slot);
  return slots;
}

// A level outside 0-12 would read the next sign's rows.
const ZodiacStarSoulRow* ZodiacState::GetStarSoulCfgByIndexAndLevel(int index, int level) const {
  if (index < 1 || index > kSigns || level < 0 || level > kMaxStarSoul) return nullptr;
  // Rows lie in blocks of 13 per sign: index 3 at level 5 reads row 2 * 13 + 5 = 31. The row's own
  // seq and level are then checked, so a sheet with a gap or another order gives null instead of a
  // different sign's row.
  const ZodiacStarSoulRow* row = At(table_->xinghun, int64_t{index - 1} * kStarSoulRows + level);
  return row && row->seq == index - 1 && row->level == level ? row : nullptr;
}

Attribute ZodiacState::GetStarSoulCurLevelAttr(int index, int level) const {
  const ZodiacStarSoulRow* row = GetStarSoulCfgByIndexAndLevel(index, level);
  if (!row) return {};
  const Attribute now = CommonDataManager::GetAttributteByClass(*row);
  // The row below level 0 is the previous sign's top row (or none for the first sign), so taking
  // it away would show another sign's whole star soul as a loss: level 0 brings its own row.
  if (level == 0) return now;
  return CommonDataManager::LerpAttributeAttr(
      CommonDataManager::GetAttributteByClass(GetStarSoulCfgByIndexAndLevel(index, level - 1)),
      now);
}

const ZodiacEquipRow* ZodiacState::EquipRow(int slot) const {
  for (const ZodiacEquipRow& row : table_->equip) {
    if (row.slot == slot) return &row;
  }
  return nullptr;
}

// Empty until the first full state, so the lottery page can tell an unknown time from a free draw
// that is due.
std::optional<int64_t> ZodiacState::GetChouJiangTime() const {
  if (!received_) return std::nullopt;
  return info_.last_free_choujiang_timestamp;
}

std::vector<ItemDataWrapper> ZodiacState::GetChouJiangInfo() const {
  std::vector<ItemDataWrapper> prizes;
  // With rows in seq order, draws 5, 2, 5 come out as 2, 5, 5. A drawn index that has no row is
  // dropped.
  for (const ZodiacPrizeRow& row : table_->choujiangcfg) {
    for (int index : result->index_list) {
      if (index == row.seq) prizes.push_back(row.reward_item);
    }
  }
  return prizes;
}

bool ZodiacState::IsRarePrize(int item_id) const {
  return std::any_of(table_->zhenxi_item_list.begin(), table_->zhenxi_item_list.end(),
                     [item_id](const ZodiacRareRow& row) { return row.rare_item_id == item_id; });
}

const ZodiacRareRow* ZodiacState::GetRewardList(int index) const {
  for (const ZodiacRareRow& row : table_->zhenxi_item_list) {
    if (row.index == index) return &row;
  }
  return nullptr;
}

std::string ZodiacState::HistoryMarkup() const {
  std::string markup;
  // Names are escaped before they join the markup, so their characters are shown and not read as
  // tags. An item with no config leaves its name blank but keeps its line.
  for (const ZodiacDrawRecord& record : records->record_info_list) {
    const ItemConfig* item = ItemData::GetItemConfig(record.item_id);
    if (!markup.empty()) markup += "\n";
    markup += Format("{wordcolor;f2cd72;%s} x%d %s", EscapeMarkup(record.role_name), record.num,
                     EscapeMarkup(item ? item->name : ""));
  }
  return markup;
}

std::vector<int> ZodiacState::GetShengXiaoIdList() const {
  std::vector<int> ids;
  for (const ZodiacSingleRow& row : table_->single_info) ids.push_back(row.item_id);
  return ids;
}

std::vector<int> ZodiacState::GetShengXiaoEquipId() const {
  std::set<int> ids;
  for (const ZodiacEquipRow& row : table_->equip) ids.insert(row.consume_stuff_id);
  return {ids.begin(), ids.end()};
}

std::vector<int> ZodiacState::GetAllStarSouliId() const {
  std::set<int> ids;
  for (const ZodiacStarSoulRow& row : table_->xinghun) ids.insert(row.consume_stuff_id);
  return {ids.begin(), ids.end()};
}

// A row that asks for no copies lights nothing: any bag holds 0 of an item, so its dot would
// never go out.
bool ZodiacState::CanUseSoul(int seq) const {
  const ZodiacSingleRow* row = At(table_->single_info, seq);
  return row && row->item_num > 0 && Have(row->item_id) >= row->item_num;
}

bool ZodiacState::GetIsMaxLevelByZodiacAndIndex(int index, int slot) const {
  return GetLevelByZodiacTypeAndIndex(index, slot) >= GameEnum::SHENGXIAO_EQUIP_MAX_LEVEL;
}

// A slot at the top level can no longer be raised, whatever the bag holds.
bool ZodiacState::CanPromoteSlot(int index, int slot) const {
  if (ZodiacLevel(index - 1) == 0) return false;
  if (GetIsMaxLevelByZodiacAndIndex(index, slot)) return false;
  const ZodiacEquipRow* row = EquipRow(slot);
  return row && Have(row->consume_stuff_id) >= row->consume_stuff_num;
}

// Level 12 has a row as well, so without the check for the top its cost could light the dot for a
// step that does not exist.
bool ZodiacState::GetStarSoulItemCountByseq(int seq) const {
  const int level = GetStarSoulLevelByIndex(seq + 1);
  if (level >= kMaxStarSoul) return false;
  const ZodiacStarSoulRow* row = GetStarSoulCfgByIndexAndLevel(seq + 1, level);
  return row && Have(row->consume_stuff_id) >= row->consume_stuff_num;
}

int ZodiacState::GetShengXiaoRemind() const {
  // CanUseSoul looks at the table and the bag alone, so without this check the dot could light
  // before the server has sent the state.
  if (!received_) return 0;
  for (int seq = 0; seq < kSigns; ++seq) {
    if (CanUseSoul(seq)) return 1;
  }
  return 0;
}

bool ZodiacState::GetEquipItemCountBySeq(int seq) const {
  const std::vector<int> slots = Slots(seq + 1);
  return std::any_of(slots.begin(), slots.end(),
                     [&](int slot) { return CanPromoteSlot(seq + 1, slot); });
}

// The plain rule would light the dot for any raised zodiac while the bag held any equipment row's
// material, slot or top level aside: with every slot at the top, the dot would call the player to
// a raise that no slot can take. It lights only for a slot that the material can raise.
int ZodiacState::GetShengXiaoEquipRemind() const {
  if (!received_) return 0;
  for (int seq = 0; seq < kSigns; ++seq) {
    if (GetEquipItemCountBySeq(seq)) return 1;
  }
  return 0;
}

// Only the signs the server listed: a sign it left out has no star soul to raise yet.
int ZodiacState::GetShengXiaoStarSoulRemind() const {
  // This needs no check of received_: before the first full state the list is empty and the result
  // is 0.
  for (const auto& [index, level] : info_.xinghun_level_list) {
    if (index >= 1 && index <= kSigns && GetStarSoulItemCountByseq(index - 1)) return 1;
  }
  return 0;
}

}  // namespace corvanth
