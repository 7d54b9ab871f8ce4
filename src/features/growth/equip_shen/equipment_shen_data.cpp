/*
 * Answers questions about the divine parts by combining the server's last part list with the
 * configuration tables. GetEquipData fills in parts the server left out, and the part list, suit,
 * progress and reminder build on it. Row lookups return pointers into the tables, or null when no
 * row fits; a null for the next level or grade is how the top is recognised. No method here
 * changes any state.
 */
#include "features/growth/equip_shen/equipment_shen_data.h"

#include "base/format.h"
#include "base/maths.h"
#include "framework/language.h"
#include "player/items/item_data.h"

namespace corvanth {
namespace {

// The columns come as member pointers because the tables name the part differently: `index` in
// uplevel, `part_index` in jinjie and shenzhu.
template <typename Row, typename Key>
const Row* FindRow(const std::vector<Row>& rows, Key Row::*part_key, int part, int Row::*level_key,
                   int level) {
  return FindIf(rows,
                [&](const Row& row) { return row.*part_key == part && row.*level_key == level; });
}

}  // namespace

// Dereferencing the optional is sound because the loop stays within the range that GetEquipData
// accepts.
std::vector<ShenZhuangPart> EquipmentShenData::GetPartList() const {
  std::vector<ShenZhuangPart> list;
  for (int part = 0; part < SHEN_EQUIP_NUM; ++part) list.push_back(*GetEquipData(part));
  return list;
}

std::optional<ShenZhuangPart> EquipmentShenData::GetEquipData(int part) const {
  if (part < 0 || part >= SHEN_EQUIP_NUM) return std::nullopt;
  const ShenZhuangPart* sent = Find(parts->part_list, part);
  ShenZhuangPart record = sent ? *sent : ShenZhuangPart{};
  // Written in both cases, since a default record does not know its part: if part 7 was left out,
  // the result still carries index 7.
  record.index = part;
  return record;
}

const ShenUplevelRow* EquipmentShenData::GetShenzhuangCfg(int part, int level) const {
  return FindRow(table_->uplevel, &ShenUplevelRow::index, part, &ShenUplevelRow::level, level);
}

const ShenJinjieRow* EquipmentShenData::GetShenzhuangJinJieCfg(int part, int grade) const {
  return FindRow(table_->jinjie, &ShenJinjieRow::part_index, part, &ShenJinjieRow::grade, grade);
}

// A part with no rows at all also counts as being at its top grade.
bool EquipmentShenData::GetIsJinJieMaxLevel(int part, int grade) const {
  return GetShenzhuangJinJieCfg(part, ShenNextOf(grade)) == nullptr;
}

const ShenShenzhuRow* EquipmentShenData::GetShenzhuangShenZhuCfg(int part, int level) const {
  return FindRow(table_->shenzhu, &ShenShenzhuRow::part_index, part, &ShenShenzhuRow::level, level);
}

std::vector<ShenZhuAttrLine> EquipmentShenData::GetSzAttrListData(int part, int level) const {
  std::vector<ShenZhuAttrLine> lines;
  const ShenShenzhuRow* current = GetShenzhuangShenZhuCfg(part, level);
  if (!current) return lines;
  const ShenShenzhuRow* next = GetShenzhuangShenZhuCfg(part, ShenNextOf(current->level));
  // At the top level the row is compared with itself, so every line shows an addition of 0.
  if (!next) next = current;
  const std::pair<std::string_view, int64_t ShenShenzhuRow::*> values[] = {
      {"gongji", &ShenShenzhuRow::gongji}, {"fangyu", &ShenShenzhuRow::fangyu},
      {"hp", &ShenShenzhuRow::hp},         {"mingzhong", &ShenShenzhuRow::mingzhong},
      {"shanbi", &ShenShenzhuRow::shanbi}, {"baoji", &ShenShenzhuRow::baoji}};
  for (const auto& [key, value] : values) {
    // Tests the next level, not the current one, so an attribute that begins there is listed: 0
    // now and 50 next gives a value of 0 with 50 to add.
    if (next->*value <= 0) continue;
    lines.push_back({.attr_name = Lang("EquipShen", key),
                     .attr_value = current->*value,
                     .attr_add = next->*value - current->*value});
  }
  return lines;
}

// "Next" means the following row of the table, not suit_id + 1. A suit in the third row yields the
// fourth; the last row, or an unknown id, yields null.
const ShenSuitRow* EquipmentShenData::GetShenSuitCfg(int suit_id, bool next) const {
  const std::vector<ShenSuitRow>& rows = table_->suit;
  if (suit_id == 0 && next) return rows.empty() ? nullptr : &rows.front();
  const ShenSuitRow* found = FindBy(rows, &ShenSuitRow::suit_id, suit_id);
  if (!found || !next) return found;
  const auto after = std::next(rows.begin(), found - rows.data() + 1);
  return after == rows.end() ? nullptr : &*after;
}

// With rows at 50, 100 and 200 and levels adding up to 130, the loop stops at 200 and returns the
// second row's id. The 64-bit sum cannot overflow on thirteen int levels.
int EquipmentShenData::GetActSuitId() const {
  int64_t total_level = 0;
  for (const ShenZhuangPart& part : GetPartList()) total_level += part.level;
  int suit_id = 0;
  for (const ShenSuitRow& row : table_->suit) {
    if (row.total_level > total_level) break;  // The rows rise by total level.
    suit_id = row.suit_id;
  }
  return suit_id;
}

// An index outside the parts gives 0 and the top grade a full bar. Otherwise 30 of 120 gives 0.25,
// and the clamp holds 150 of 120 at 1.
double EquipmentShenData::GetJinJieProgress(int part) const {
  const std::optional<ShenZhuangPart> record = GetEquipData(part);
  if (!record) return 0;
  const ShenJinjieRow* next = GetShenzhuangJinJieCfg(part, ShenNextOf(record->grade));
  if (!next) return 1;
  return std::clamp(Ratio(record->jinjie_bless_val, next->bless_val_limit), 0.0, 1.0);
}

int EquipmentShenData::GetJinJieRepeatTimes(int part, AutoBuy auto_buy, bool is_auto) const {
  if (auto_buy != AutoBuy::YES || !is_auto) return 1;
  const std::optional<ShenZhuangPart> record = GetEquipData(part);
  const ShenJinjieRow* next =
      record ? GetShenzhuangJinJieCfg(part, ShenNextOf(record->grade)) : nullptr;
  // A row whose pack size is 0 or less counts as one attempt, like a missing row: taken as it
  // stands it would ask the server for no attempt at all and the automatic run would never move.
  return next ? std::max(1, next->pack_num) : 1;
}

// One part is enough, so the search stops at the first. Parts at their top level have no next row
// and are passed over.
int EquipmentShenData::GetEquipWuShuangRemindNum() const {
  const ItemData& items = ItemData::Instance();
  for (const ShenZhuangPart& part : GetPartList()) {
    const ShenUplevelRow* next = GetShenzhuangCfg(part.index, ShenNextOf(part.level));
    if (next && items.GetItemNumInBagById(next->stuff_id) >= next->stuff_num) return 1;
  }
  return 0;
}

std::string HuiZhanRewardRow::RankText() const {
  if (rank.IsString()) return rank.AsString();
  if (rank.IsNumber()) return Format("%d", rank.AsInteger());
  return {};
}

const std::vector<HuiZhanRewardRow>& EquipmentShenData::GetHuiZhanReWardAout() const {
  return huizhan_table_->hurt_rank_show;
}

}  // namespace corvanth
