/*
 * Server messages are turned into stored state here, and questions about runes are answered by
 * joining that state with the rows of the config table. SetSCRuneSystemBagInfo routes each message
 * by its info type into the bag, the rune pages, the page in use, the active combination, the
 * marrow score or the lottery fields. The queries read those fields when called, so a message must
 * be applied before a window redraws. A record of level 0 is a place without a rune and may stay
 * stored, so readers test the level or get no table row for it. Compose choices and decompose
 * marks are local state laid over the bag.
 */
#include "features/growth/runes/rune_pages/fu_wen_g_data.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "base/format.h"
#include "base/log.h"
#include "features/growth/runes/rune_pages/fu_wen_g_text.h"

namespace corvanth {
namespace {

using enum RUNE_SYSTEM_T38_INFO_TYPE;
using fuwen_g_text::GetCapabilityByType;
using fuwen_g_text::GetCapabilityIsPer;

// Cells are numbered from 0 and grouped four to a zone, while zones count from 1: cell 3 gives 3 /
// 4 + 1 = 1 and cell 6 gives 6 / 4 + 1 = 2. ZoneOfCell clamps the result, so cell 16 still gives
// zone 4.
constexpr int kCellsPerZone = 4;
constexpr int kZones = 4;
constexpr int kComboTypes = 16;     // The combination tab reads rune types 0 to 15.
constexpr int kComboRowTypes = 18;  // A combination row names rune types 0 to 17.
constexpr int kTotalledAttrs = 8;
// Combination bonuses apply to attribute types 0 to 6. Type 7 is seeded in the totals of
// GetComboAttrList but stays at zero there.
constexpr int kComboAttrBelow = 7;
constexpr int kAllAttrsEffect = 10;
constexpr int kTopQuality = 3;
constexpr int kRemindLevelAbove = 3;
constexpr int kRemindQualityAbove = 1;
// Two scales are in use: a combination's attribute bonuses are whole percents, its effect values
// ten-thousandths. A bonus of 5 and an effect of 500 both mean a factor of 0.05.
constexpr double kPercent = 100;
constexpr double kTenThousandths = 10000;

// The records a message carries: a partial update names how many, but never more than it sent.
std::span<const RuneGRecord> Carried(const SCRuneGSystemBagInfo& msg) {
  // The count is raised to 0 before the cast, because a negative one would wrap to a huge size_t
  // and the min below would then let the whole list through. A count of 5 with 3 records sent
  // yields 3.
  const size_t count = static_cast<size_t>(std::max(msg.count, 0));
  return {msg.bag_list.data(), std::min(count, msg.bag_list.size())};
}

bool IsBagSlot(int index) { return index >= 0 && index < FuWenGData::kBagSlots; }
bool IsCell(int index) { return index >= 0 && index < FuWenGData::kCells; }
bool HoldsRuneOf(const FuWenGBagRecord& record, int quality) {
  return record.level > 0 && record.quality == quality;
}

}  // namespace

// The controller calls this before it refreshes any window, so the views redraw from what is
// stored here. The meaning of param1 and param3 depends on the info type, and types without a case
// leave the state untouched.
void FuWenGData::SetSCRuneSystemBagInfo(const SCRuneGSystemBagInfo& msg) {
  switch (msg.info_type) {
    case RUNE_SYSTEM_INFO_TYPE_SIGLE_CHANGE:
      ApplyBagChanges(msg);
      break;
    case RUNE_SYSTEM_INFO_TYPE_ALL_BAG_INFO:
      ReplaceBag(msg.bag_list);
      fuwen_use_page_ = msg.param1;
      break;
    case RUNE_SYSTEM_INFO_TYPE_RUNE_INFO:
      ApplyCellChanges(msg);
      // This level is taken from the message, not summed from the cells; GetIsOpenCell compares it
      // with what a cell asks for.
      cur_fuwen_level_ = static_cast<int>(msg.param3);
      break;
    case RUNE_SYSTEM_INFO_TYPE_ALL_RUNE_INFO:
      ReplacePage(msg.param1, msg.bag_list);
      cur_fuwen_level_ = static_cast<int>(msg.param3);
      break;
    case RUNE_SYSTEM_INFO_TYPE_ALL_CHOUJIANG_INFO:
      reward_list_ = msg.bag_list;
      break;
    case RUNE_SYSTEM_INFO_TYPE_ALL_MARROW_SCORE_INFO:
      // The message carries the score owned, which replaces the old value and is not added to it.
      score_ = msg.param3;
      break;
    case RUNE_SYSTEM_INFO_TYPE_USING_PAGE_INDEX:
      fuwen_use_page_ = msg.param1;
      break;
    case RUNE_SYSTEM_INFO_TYPE_COMBO_INFO:
      activity_combo_ = msg.param1;
      break;
    case RUNE_SYSTEM_INFO_TYPE_CHOU_INFO:
      free_chou_times_ = msg.param1;
      next_free_time_stamp_ = msg.param3;
      break;
    default:
      break;
  }
}

// Merges a partial update: slots the message does not name keep their records. A rune that is gone
// arrives as a record of level 0 and is stored like any other, not erased.
void FuWenGData::ApplyBagChanges(const SCRuneGSystemBagInfo& msg) {
  for (const RuneGRecord& record : Carried(msg)) {
    if (!IsBagSlot(record.index)) {
      WarningLog("[FuWenG] a bag change names slot %d, outside the bag", record.index);
      continue;
    }
    // The whole entry is replaced, so a decompose mark set earlier on this slot is not carried
    // over to the new record.
    fuwen_bag_[record.index] = FuWenGBagRecord{record};
  }
}

// param1 is the page. Indexing the map creates a page not seen before, and cells the message does
// not name keep their runes.
void FuWenGData::ApplyCellChanges(const SCRuneGSystemBagInfo& msg) {
  std::map<int, RuneGRecord>& page = equip_fuwen_list_[msg.param1];
  for (const RuneGRecord& record : Carried(msg)) {
    if (!IsCell(record.index)) {
      WarningLog("[FuWenG] a rune change names cell %d, outside the page", record.index);
      continue;
    }
    page[record.index] = record;
  }
}

// Unlike a partial change, a full list is taken whole without looking at the message's count, and
// slots it does not name disappear from the bag.
void FuWenGData::ReplaceBag(const std::vector<RuneGRecord>& list) {
  fuwen_bag_.clear();
  for (const RuneGRecord& record : list) {
    if (!IsBagSlot(record.index)) {
      WarningLog("[FuWenG] the bag names slot %d, outside the bag", record.index);
      continue;
    }
    fuwen_bag_[record.index] = FuWenGBagRecord{record};
  }
}

void FuWenGData::ReplacePage(int page, const std::vector<RuneGRecord>& list) {
  std::map<int, RuneGRecord>& cells = equip_fuwen_list_[page];
  cells.clear();
  for (const RuneGRecord& record : list) {
    if (IsCell(record.index)) cells[record.index] = record;
  }
}

// Hands out a copy, so the caller can keep it across later messages. Looking up with find keeps a
// query for an unknown page from creating it.
std::map<int, RuneGRecord> FuWenGData::GetFuWenList(int page) const {
  const auto found = equip_fuwen_list_.find(page);
  return found == equip_fuwen_list_.end() ? std::map<int, RuneGRecord>{} : found->second;
}

// The pointers lead into the stored page, so use them at once: ReplacePage destroys the records
// they point to. Empty cells of level 0 are included, and callers that count runes must skip them.
std::vector<const RuneGRecord*> FuWenGData::PageRunes(int page) const {
  std::vector<const RuneGRecord*> runes;
  const auto found = equip_fuwen_list_.find(page);
  if (found == equip_fuwen_list_.end()) return runes;
  for (const auto& [cell, record] : found->second) runes.push_back(&record);
  return runes;
}

int FuWenGData::GetFuWenTotalLevel(int page) const {
  int total = 0;
  for (const RuneGRecord* rune : PageRunes(page)) total += rune->level;
  return total;
}

// ---- The table ----

const RuneGAttrRow* FuWenGData::GetFuWenCfgByItemData(const RuneGRecord& rune) const {
  // An empty place can still name a type and quality, so the level is tested before the table is
  // searched. Null therefore means either no rune or no matching row.
  if (rune.level <= 0) return nullptr;
  return GetSingleByAllInfo(rune, rune.level);
}

// The level is passed apart from the rune so that a caller can look up the same type and quality
// at a level other than the rune's own.
const RuneGAttrRow* FuWenGData::GetSingleByAllInfo(const RuneGRecord& rune, int level) const {
  for (const RuneGAttrRow& row : table_->attributescfg) {
    if (row.types == rune.types && row.quality == rune.quality && row.level == level) return &row;
  }
  return nullptr;
}

// Ignores the level and returns the first row of this type and quality, so use it only for what
// does not depend on level, such as the zone.
const RuneGAttrRow* FuWenGData::GetFuwenShowCfg(int types, int quality) const {
  for (const RuneGAttrRow& row : table_->attributescfg) {
    if (row.types == types && row.quality == quality) return &row;
  }
  return nullptr;
}

// Zones start at 1, so the 0 returned for an unknown rune matches no cell in GetXiangQianData.
int FuWenGData::GetCurFuwenCfg(int types, int quality) const {
  const RuneGAttrRow* row = GetFuwenShowCfg(types, quality);
  return row ? row->quyu : 0;
}

std::string FuWenGData::GetFuwenNameByType(int types) const {
  for (const RuneGAttrRow& row : table_->attributescfg) {
    if (row.types == types) return row.name;
  }
  return "";
}

int FuWenGData::GetFuWenItemId(int types, int quality) const {
  for (const RuneGItemRow& row : table_->item_id_to_rune) {
    if (row.types == types && row.quality == quality) return row.item_id;
  }
  return 0;
}

std::string FuWenGData::GetFuWenItemName(int types, int quality) const {
  for (const RuneGItemRow& row : table_->item_id_to_rune) {
    if (row.types == types && row.quality == quality) return row.fu_name;
  }
  return "";
}

const RuneGComboRow* FuWenGData::GetSingleCombInfo(int seq) const {
  for (const RuneGComboRow& row : table_->combination) {
    if (row.seq == seq) return &row;
  }
  return nullptr;
}

// An empty table gives a default row instead of null, so callers can read its fields without a
// check.
RuneGOtherRow FuWenGData::GetOtherCfg() const {
  return table_->other.empty() ? RuneGOtherRow{} : table_->other.front();
}

// ---- Cells ----

int FuWenGData::ZoneOfCell(int cell) { return std::clamp(cell / kCellsPerZone + 1, 1, kZones); }

// Lists the bag runes whose table zone equals the cell's zone. For cell 6 that is zone 2, whatever
// the level of the rune, as long as it is above 0.
std::vector<FuWenGBagRecord> FuWenGData::GetXiangQianData(int cell) const {
  const int zone = ZoneOfCell(cell);
  std::vector<FuWenGBagRecord> fits;
  for (const auto& [slot, record] : fuwen_bag_) {
    if (record.level > 0 && GetCurFuwenCfg(record.types, record.quality) == zone) {
      fits.push_back(record);
    }
  }
  return fits;
}

// Takes the last row as the highest requirement, which holds only while the table is sorted by
// rising rune_open.
int FuWenGData::GetOpenCellMax() const {
  return table_->runegroove.empty() ? 0 : table_->runegroove.back().rune_open;
}

int FuWenGData::GetCellRuneOopen(int cell) const {
  for (const RuneGGrooveRow& row : table_->runegroove) {
    if (row.rune_groove == cell) return row.rune_open;
  }
  return 0;
}

// Pages count from 0, and each further page adds the full requirement of the one before. If the
// last cell needs 100 and this one 20, page 0 opens it at level 20 and page 2 at 100 * 2 + 20 =
// 220. A cell without a row is never open.
bool FuWenGData::GetIsOpenCell(int page, int cell) const {
  for (const RuneGGrooveRow& row : table_->runegroove) {
    if (row.rune_groove == cell) {
      return cur_fuwen_level_ >= GetOpenCellMax() * page + row.rune_open;
    }
  }
  return false;
}

const RuneGGrooveRow* FuWenGData::GetNextOpenCellInfo() const {
  const std::vector<RuneGGrooveRow>& rows = table_->runegroove;
  if (rows.empty()) return nullptr;
  const int base = fuwen_use_page_ * GetOpenCellMax();
  const int level = cur_fuwen_level_;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (level <= rows[i].rune_open + base) return &rows[i];
    if (level >= rows.back().rune_open + base) return nullptr;
    if (i + 1 < rows.size() && level < rows[i + 1].rune_open + base) return &rows[i];
  }
  return nullptr;
}

// ---- Compose ----

void FuWenGData::SetComposeData(int slot, std::optional<RuneGRecord> record) {
  // The clear value is tested first because it needs no record and would otherwise have to pass
  // the slot check below.
  if (slot == kClearCompose) {
    compose_data_.clear();
    return;
  }
  // A missing record leaves the slot's earlier choice in place; it does not empty the slot.
  if (!record || slot < 1 || slot > kComposeSlots) return;
  compose_data_[slot] = *record;
}

std::vector<FuWenGBagRecord> FuWenGData::GetComposeBagData() const {
  std::vector<FuWenGBagRecord> free;
  for (const auto& [slot, record] : fuwen_bag_) {
    if (record.level <= 0) continue;
    // Chosen runes are matched by bag slot, not by kind, so a second rune of the same type,
    // quality and level is still offered.
    const bool chosen = std::any_of(compose_data_.begin(), compose_data_.end(),
                                    [&](const auto& pair) { return pair.second.index == slot; });
    if (!chosen) free.push_back(record);
  }
  return free;
}

// Finds level 1 runes of the same type and quality, stopping once every compose slot could be
// filled. The list can be shorter than that, or empty, so callers must check its size.
std::vector<FuWenGBagRecord> FuWenGData::GetCellStuffDataList(const RuneGRecord& rune) const {
  std::vector<FuWenGBagRecord> stuff;
  for (const auto& [slot, record] : fuwen_bag_) {
    if (stuff.size() == kComposeSlots) break;
    if (record.types == rune.types && record.quality == rune.quality && record.level == 1) {
      stuff.push_back(record);
    }
  }
  return stuff;
}

// ---- Decompose marks ----

// A spent place (level 0) can still name the quality of the rune it held. The plain rules count,
// list and mark every bag record of a quality, so such a place would be offered for decomposing,
// counted among the runes of its quality and, for a high quality, ask for a confirmation; only
// the places that hold a rune take part.
void FuWenGData::SetIsFenJie(int quality, int mark) {
  for (auto& [slot, record] : fuwen_bag_) {
    if (HoldsRuneOf(record, quality)) record.is_fenjie = mark;
  }
}

// Marks the one slot named by the rune's index, whereas SetIsFenJie marks a whole quality. A slot
// the bag does not hold is ignored rather than created.
void FuWenGData::SetIsFenJieByItemInfo(const RuneGRecord& rune, int mark) {
  if (rune.level <= 0) return;
  const auto found = fuwen_bag_.find(rune.index);
  if (found != fuwen_bag_.end()) found->second.is_fenjie = mark;
}

int FuWenGData::GetCurQuality(int quality) const {
  return static_cast<int>(std::count_if(fuwen_bag_.begin(), fuwen_bag_.end(), [&](const auto& p) {
    return HoldsRuneOf(p.second, quality);
  }));
}

std::vector<FuWenGBagRecord> FuWenGData::GetFenJieItemByQuality(int quality) const {
  std::vector<FuWenGBagRecord> list;
  for (const auto& [slot, record] : fuwen_bag_) {
    if (HoldsRuneOf(record, quality)) list.push_back(record);
  }
  return list;
}

// Besides listing the marked runes, this recomputes need_remind_, so that flag is only as fresh as
// the last call here.
std::vector<FuWenGBagRecord> FuWenGData::GetNeedFenJieItemList() {
  need_remind_ = false;
  std::vector<FuWenGBagRecord> marked;
  for (const auto& [slot, record] : fuwen_bag_) {
    if (record.is_fenjie != FuWenGDataConst::FenJie || record.level <= 0) continue;
    marked.push_back(record);
    // Either limit alone is enough: a rune of level 4 and quality 0 raises the flag, one of level
    // 3 and quality 1 does not.
    if (record.level > kRemindLevelAbove || record.quality > kRemindQualityAbove) {
      need_remind_ = true;
    }
  }
  return marked;
}

int64_t FuWenGData::GetFenJieGetScore() const {
  int64_t score = 0;
  for (const auto& [slot, record] : fuwen_bag_) {
    if (record.is_fenjie != FuWenGDataConst::FenJie) continue;
    // Emptied places have no table row, so a mark left on one adds nothing to the score.
    if (const RuneGAttrRow* row = GetFuWenCfgByItemData(record)) score += row->return_score;
  }
  return score;
}

// Looks up by type and quality and ignores the slot and level of the rune passed in: the first bag
// rune of that kind answers for it. With none in the bag, the answer is unmarked.
int FuWenGData::GetSingleItemFenJieInfo(const RuneGRecord& rune) const {
  for (const auto& [slot, record] : fuwen_bag_) {
    if (HoldsRuneOf(record, rune.quality) && record.types == rune.types) return record.is_fenjie;
  }
  return FuWenGDataConst::CancelFenJie;
}

// ---- Combinations and attributes ----

double FuWenGData::GetAllAttrAdd(const std::map<int, int64_t>& totals, int value) {
  // Raises every total by the same share and weighs it. A value of 500 on a total of 2000 gives
  // 2000 * 0.05 = 100, times the weight of that type.
  double sum = 0;
  for (const auto& [type, total] : totals) {
    sum += total * (value / kTenThousandths) * GetCapabilityByType(type);
  }
  return sum;
}

// Computes only the extra power the active combination gives to the page in use; the runes' own
// power is added by PageCapability. Attributes are totalled first, because the bonuses are shares
// of the page's totals and not of single runes.
int64_t FuWenGData::GetComboAttrList() const {
  std::map<int, int64_t> totals;
  // Seeding the totals with zero lets the bonuses below read any allowed type, even one that no
  // rune on the page gives.
  for (int type = 0; type < kTotalledAttrs; ++type) totals[type] = 0;
  for (const RuneGRecord* rune : PageRunes(fuwen_use_page_)) {
    const RuneGAttrRow* row = GetFuWenCfgByItemData(*rune);
    // One attribute type outside the range leaves out the whole rune, including its other
    // attribute.
    if (!row || row->attr_type_0 >= kComboAttrBelow || row->attr_type_1 >= kComboAttrBelow) {
      continue;
    }
    totals[row->attr_type_0] += row->add_attributes_0;
    totals[row->attr_type_1] += row->add_attributes_1;
  }
  double power = 0;
  for (const RuneGComboRow& combo : table_->combination) {
    if (activity_combo_ == kNoCombo || combo.seq != activity_combo_) continue;
    const std::pair<int, int> bonuses[] = {{combo.attr_type_0, combo.add_attr_percen_0},
                                           {combo.attr_type_1, combo.add_attr_percen_1},
                                           {combo.attr_type_2, combo.add_attr_percen_2}};
    for (const auto& [type, percent] : bonuses) {
      if (percent <= 0 || type < 0 || type >= kComboAttrBelow) continue;
      // With a total of 2000, a bonus of 15 and a weight of 1.5, this adds 2000 * 0.15 * 1.5 =
      // 450.
      power += totals[type] * (percent / kPercent) * GetCapabilityByType(type);
    }
    const std::pair<int, int> effects[] = {{combo.effect_type_0, combo.percen_value_0},
                                           {combo.effect_type_1, combo.percen_value_1}};
    for (const auto& [type, value] : effects) {
      if (value > 0 && type == kAllAttrsEffect) power += GetAllAttrAdd(totals, value);
    }
  }
  // Rounded up once at the end, so fractions from the separate bonuses add together first: 10.4
  // and 0.3 give 11.
  return static_cast<int64_t>(std::ceil(power));
}

bool FuWenGData::GetIsEnough(int types, int num) const {
  int held = 0;
  // The plain rule counts every cell record of the type. An empty cell comes as a record of level
  // 0 that still names a type (0 as often as not), so a page of empty cells would seem to meet a
  // combination's need of that type; only cells that hold a rune count.
  for (const RuneGRecord* rune : PageRunes(fuwen_use_page_)) {
    // The comparison counts as 1 or 0, so several runes of one type each count towards the number
    // needed.
    held += rune->level > 0 && rune->types == types;
  }
  return held >= num;
}

std::vector<FuWenGComboNeed> FuWenGData::GetCombList(const RuneGComboRow& row) const {
  std::vector<FuWenGComboNeed> needs;
  for (int type = 0; type < kComboTypes; ++type) {
    const int num = row.Need(type);
    if (num <= 0) continue;
    // The zone is read from the top quality row, and a type without such a row gets zone 0 and
    // sorts last.
    const RuneGAttrRow* top = GetFuwenShowCfg(type, kTopQuality);
    needs.push_back({.types = type, .num = num, .quyu = top ? top->quyu : 0});
  }
  // Highest zone first; the stable sort keeps types of the same zone in rising order.
  std::stable_sort(
      needs.begin(), needs.end(),
      [](const FuWenGComboNeed& a, const FuWenGComboNeed& b) { return a.quyu > b.quyu; });
  return needs;
}

std::vector<FuWenGData::ComboNeedPair> FuWenGData::GetCombomInfo(const RuneGComboRow& row) {
  // The loop reads two types per step, so an odd count would make the last step ask for a type
  // beyond the row.
  static_assert(kComboRowTypes % 2 == 0);
  std::vector<ComboNeedPair> pairs;
  for (int type = 0; type < kComboRowTypes; type += 2) {
    // Needs of 0 are kept, unlike in GetCombList, so every row gives the same 18 / 2 = 9 pairs in
    // fixed places.
    pairs.push_back({FuWenGComboNeed{.types = type, .num = row.Need(type)},
                     FuWenGComboNeed{.types = type + 1, .num = row.Need(type + 1)}});
  }
  return pairs;
}

// Sums both attributes of each rune by type. Only types that some rune names appear as keys, and a
// rune naming one type twice adds both amounts to it.
std::map<int, int64_t> FuWenGData::GetCurAllAttr(int page) const {
  std::map<int, int64_t> totals;
  for (const RuneGRecord* rune : PageRunes(page)) {
    const RuneGAttrRow* row = GetFuWenCfgByItemData(*rune);
    if (!row) continue;
    totals[row->attr_type_0] += row->add_attributes_0;
    totals[row->attr_type_1] += row->add_attributes_1;
  }
  return totals;
}

// Writes one line per attribute in the order of the type number, leaving out totals of zero.
// Percent attributes go through Hundredths, the others are printed as they are.
std::string FuWenGData::GetFuWenAttrStr(const std::map<int, int64_t>& totals) {
  std::string text;
  for (const auto& [type, total] : totals) {
    if (total == 0) continue;
    const bool per = GetCapabilityIsPer(type);
    const std::string value =
        " + " + (per ? fuwen_g_text::Hundredths(total) + "%" : Format("%d", total)) + "\n";
    text += Format("{wordcolor;853d07;%s}", fuwen_g_text::AttrName(type)) +
            Format("{wordcolor;01ab24;%s}", value);
  }
  return text;
}

std::string FuWenGData::GetComboAttrStr(const RuneGComboRow& row) {
  std::string text;
  const std::pair<int, int> bonuses[] = {{row.attr_type_0, row.add_attr_percen_0},
                                         {row.attr_type_1, row.add_attr_percen_1},
                                         {row.attr_type_2, row.add_attr_percen_2}};
  for (const auto& [type, percent] : bonuses) {
    if (percent <= 0) continue;
    // The bonus is already a whole percent and is printed directly, while the effects below are in
    // finer units and go through Hundredths in GetAttrStr.
    text += fuwen_g_text::EffectName(type) +
            Format("{wordcolor;01ab24;%s}", Format(" + %d%%\n\n", percent));
  }
  text += GetAttrStr(row.effect_type_0, row.percen_value_0, false);
  text += GetAttrStr(row.effect_type_1, row.percen_value_1, false);
  return text;
}

// is_attr picks the name list as well as the unit: effects are always written as percents, while
// an attribute is one only if its type says so. A value of zero or less gives no text, so unused
// effect columns vanish.
std::string FuWenGData::GetAttrStr(int type, int64_t value, bool is_attr) {
  if (value <= 0) return "";
  if (!is_attr) {
    return fuwen_g_text::EffectName(type) +
           Format("{wordcolor;01ab24;%s}", " + " + fuwen_g_text::Hundredths(value) + "%\n\n");
  }
  const std::string shown =
      GetCapabilityIsPer(type) ? fuwen_g_text::Hundredths(value) + "%" : Format("%d", value);
  return fuwen_g_text::AttrName(type) + Format("{wordcolor;01ab24;%s}", " + " + shown + "\n\n");
}

double FuWenGData::PageCapability() const {
  double power = 0;
  for (const RuneGRecord* rune : PageRunes(fuwen_use_page_)) {
    const RuneGAttrRow* row = GetFuWenCfgByItemData(*rune);
    if (!row) continue;
    power += GetCapabilityByType(row->attr_type_0) * row->add_attributes_0 +
             GetCapabilityByType(row->attr_type_1) * row->add_attributes_1;
  }
  // GetComboAttrList returns only the bonus, so adding it here does not count the runes' own
  // attributes twice.
  if (activity_combo_ >= 0) power += static_cast<double>(GetComboAttrList());
  return power;
}

// ---- Lottery ----

std::vector<FuWenGReward> FuWenGData::GetRewardList() const {
  std::vector<FuWenGReward> rewards;
  for (const RuneGRecord& record : reward_list_) {
    // The record is wrapped with the item id looked up by type and quality; the id is 0 when the
    // table has no item for that rune.
    FuWenGReward reward{record};
    reward.item_id = GetFuWenItemId(record.types, record.quality);
    rewards.push_back(reward);
  }
  return rewards;
}

std::pair<int, int64_t> FuWenGData::GetFreeInfo() const {
  // The server reports draws already used, so the remainder is the table's allowance minus that
  // number: 3 allowed and 1 used leaves 2.
  return {GetOtherCfg().free_choujiang_times - free_chou_times_, next_free_time_stamp_};
}

int FuWenGData::GetFuwenShopTip(double server_time) const {
  const auto [left, next] = GetFreeInfo();
  // The time must have passed by a whole second: with the next free draw at 1000, a server time of
  // 1000.9 floors to 1000 and gives 0, while 1001 gives 1. With no free draws left the result is 0
  // whatever the time.
  return static_cast<double>(next) - std::floor(server_time) < 0 && left > 0 ? 1 : 0;
}

}  // namespace corvanth
