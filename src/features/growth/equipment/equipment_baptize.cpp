/*
 * Applies the re-roll table to the worn parts and to the server's last message, and keeps no state
 * between calls. GetBaptizeItemListData joins a part's rolls with its open and lock bits and
 * grades each slot through GetBaptizeOpenConsumeColorByNum. From those grades come the part's
 * rating and the count of good rolls at risk. Missing records, flags and list entries all read as
 * zero.
 */
#include "features/growth/equipment/equipment_baptize.h"

#include <algorithm>
#include <bit>

#include "base/format.h"
#include "base/maths.h"
#include "framework/tables/config_manager.h"
#include "player/items/equip_data.h"
#include "player/role/role_data.h"
#include "protocol/game_enum.h"

namespace corvanth {
namespace {

// One bit for each slot: with four slots this is 15.
constexpr uint32_t kSlotBits = (1u << kBaptizeSlotCount) - 1;
constexpr int kPercentScale = 100;

std::shared_ptr<const BaptizeTable> Config() {
  return ConfigManager::GetAutoConfig<BaptizeTable>();
}

// Ties a grade to its colour and to the table fields that hold its bounds and rating. The member
// pointers let one loop test every grade against any attribute's row.
struct GradeRange {
  BaptizeGrade grade;
  const char* color;
  int BaptizeAttrRow::*low;
  int BaptizeAttrRow::*high;
  int BaptizeOtherRow::*rating;
};

// Tested in this order; the first range that holds the value decides.
constexpr std::array<GradeRange, 5> kGradeRanges{{
    {BaptizeGrade::kWhite, "ffffff", &BaptizeAttrRow::white_value_low,
     &BaptizeAttrRow::white_value_high, &BaptizeOtherRow::color_valua_1},
    {BaptizeGrade::kBlue, "364cff", &BaptizeAttrRow::blue_value_low,
     &BaptizeAttrRow::blue_value_high, &BaptizeOtherRow::color_valua_2},
    {BaptizeGrade::kPurple, "a335ee", &BaptizeAttrRow::purple_value_low,
     &BaptizeAttrRow::purple_value_high, &BaptizeOtherRow::color_valua_3},
    {BaptizeGrade::kOrange, "ff7f00", &BaptizeAttrRow::orange_value_low,
     &BaptizeAttrRow::orange_value_high, &BaptizeOtherRow::color_valua_4},
    {BaptizeGrade::kRed, "ff0000", &BaptizeAttrRow::red_value_low, &BaptizeAttrRow::red_value_high,
     &BaptizeOtherRow::color_valua_5},
}};

// Bits above the four slots are cut off, as they would otherwise be counted as slots: a flag of 31
// becomes 15, which is 4 open slots and not 5. A part without a flag has none set.
uint32_t FlagOf(const std::map<int, uint32_t>& flags, int part) {
  const uint32_t* flag = Find(flags, part);
  return flag ? *flag & kSlotBits : 0;
}

int ValueAt(const std::vector<int>& values, int slot) {
  const int* value = At(values, slot);
  return value ? *value : 0;
}

}  // namespace

BaptizeOtherRow EquipBaptize::GetBaptizeOtherCfg() { return Config()->other; }

int EquipBaptize::GetBaptizePartOpen(int part) {
  const auto table = Config();
  const BaptizePartOpenRow* row = FindBy(table->part_open, &BaptizePartOpenRow::equip_part, part);
  return row ? row->role_level : kBaptizeNeverOpen;
}

const BaptizeLockConsumeRow* EquipBaptize::GetBaptizeConsumeCfg(int lock_count) {
  return FindBy(Config()->lock_consume, &BaptizeLockConsumeRow::lock_num, lock_count);
}

const BaptizeAttrRow* EquipBaptize::GetBaptizeBaptizeAttrCfg(int seq) {
  return FindBy(Config()->baptize_attr, &BaptizeAttrRow::seq, seq);
}

std::optional<int> EquipBaptize::GetBaptizeOpenConsumeGold(int slot_index) {
  const BaptizeConsumeRow* row =
      FindBy(Config()->baptize_consume, &BaptizeConsumeRow::index, slot_index);
  if (!row) return std::nullopt;
  return row->consume_gold;
}

BaptizeColor EquipBaptize::GetBaptizeOpenConsumeColorByNum(int value, int seq) {
  const BaptizeAttrRow* row = GetBaptizeBaptizeAttrCfg(seq);
  if (!row) return {};
  const BaptizeOtherRow other = GetBaptizeOtherCfg();
  // A value that no range holds stays white and gets white's rating. An attribute without a row
  // has already returned with kNone and a rating of 0.
  const GradeRange* found = &kGradeRanges[0];
  // Both bounds belong to a range. Leaving the high bound out would grade every value that sits
  // on one (640, 960, the best roll 1120) white, since the table's ranges meet end to start: a
  // top orange or red roll would show white and be re-rolled away without the warning.
  for (const GradeRange& range : kGradeRanges) {
    // Where one range ends on the value the next begins with, that value gets the earlier, lower
    // grade.
    if (row->*range.low <= value && value <= row->*range.high) {
      found = &range;
      break;
    }
  }
  return {.grade = found->grade, .color = found->color, .rating = other.*found->rating};
}

std::string EquipBaptize::FormatValue(const BaptizeAttrRow& row, int value) {
  if (!row.IsPercent()) return Format("%d", value);
  // Percentages are kept in hundredths: 1250 is shown as "12.5%", while a plain attribute shows
  // 1250.
  return NumberText(static_cast<double>(value) / kPercentScale) + "%";
}

std::vector<BaptizePartEntry> EquipBaptize::GetRoleEquipBaptizeList() {
  const int role_level = RoleData::Level();
  std::vector<BaptizePartEntry> entries;
  for (const auto& [index, worn] : EquipData::Instance().GetDataList()) {
    if (index >= GameEnum::SUIT_ROLE_INDEX_MAX - 1) continue;
    // A part whose level is not reached still gets an entry, with the level it needs, so the list
    // can show when it opens.
    const int needed = GetBaptizePartOpen(index);
    entries.push_back(
        {.item = worn, .can_baptize = needed <= role_level, .can_role_level = needed});
  }
  // The weapon leads the list only when it can be re-rolled; otherwise it keeps its place.
  const auto weapon = std::find_if(entries.begin(), entries.end(), [](const auto& entry) {
    return entry.item.index == GameEnum::EQUIP_INDEX_WUQI && entry.can_baptize;
  });
  // Rotating keeps the other parts in order: A, B, weapon, C becomes weapon, A, B, C.
  if (weapon != entries.end()) std::rotate(entries.begin(), weapon, weapon + 1);
  return entries;
}

BaptizePartState EquipBaptize::GetBaptizeItemListData(const SCEquipBaptizeAllInfo& info, int part) {
  // Stands in for a part without a record, so its slots read as zeros while its flags still apply.
  static const BaptizePartInfo kNoRecord;
  const BaptizePartInfo* record = Find(info.part_info_list, part);
  if (!record) record = &kNoRecord;
  const uint32_t open = FlagOf(info.open_flag, part);
  const uint32_t lock = FlagOf(info.lock_flag, part);
  // Counted before the loop, because whether one slot can be locked depends on the whole part.
  // With 3 open and 1 locked, 1 + 1 < 3 allows another lock; with 2 locked, 2 + 1 < 3 fails, and
  // only the locked slots keep can_lock, so they can be unlocked.
  const int open_count = std::popcount(open);
  const int lock_count = std::popcount(lock);

  BaptizePartState state;
  for (int i = 0; i < kBaptizeSlotCount; ++i) {
    BaptizeSlot& slot = state.slots[static_cast<size_t>(i)];
    slot.attr_seq = ValueAt(record->attr_seq_list, i);
    slot.baptize = ValueAt(record->baptize_list, i);
    // Bit i belongs to slot i, so a flag of 5 means slots 0 and 2.
    slot.is_open = (open >> i & 1u) != 0;
    slot.is_lock = (lock >> i & 1u) != 0;
    // One open slot always stays unlocked, so a re-roll has something to roll.
    slot.can_lock = (lock_count + 1 < open_count || slot.is_lock) && slot.attr_seq != 0;
    slot.equip_type = part;
    const BaptizeColor color = GetBaptizeOpenConsumeColorByNum(slot.baptize, slot.attr_seq);
    slot.color = color.color;
    // Sums every slot, closed and locked ones too.
    state.rating += color.rating;
    // A closed slot is never re-rolled, so a roll left in it is not at risk.
    if (color.IsGood() && slot.is_open && !slot.is_lock) ++state.good_unlocked;
  }
  return state;
}

// Reads no flags, so a roll left in a closed slot is listed as well. A part without a record gives
// an empty list.
std::vector<BaptizeAttrEntry> EquipBaptize::GetEquipJingLianAttrById(
    const SCEquipBaptizeAllInfo& info, int part) {
  std::vector<BaptizeAttrEntry> entries;
  const BaptizePartInfo* record = Find(info.part_info_list, part);
  if (!record) return entries;
  for (int i = 0; i < kBaptizeSlotCount; ++i) {
    const int seq = ValueAt(record->attr_seq_list, i);
    const int value = ValueAt(record->baptize_list, i);
    const BaptizeAttrRow* row = GetBaptizeBaptizeAttrCfg(seq);
    // Skips only the slot that lacks a roll or a row; later slots are still listed, so an entry's
    // position need not be its slot.
    if (seq <= 0 || value <= 0 || !row) continue;
    entries.push_back({.attr_name = row->attr_name,
                       .baptize_num = value,
                       .color = GetBaptizeOpenConsumeColorByNum(value, seq).color,
                       .is_per = !row->IsPercent()});
  }
  return entries;
}

}  // namespace corvanth
