/*
 * Answers questions about the classic books by reading the server's two reports against the
 * configuration sheet. Lookups by id, level and grade sit at the bottom; the next step, the
 * attribute total and the red dot are built on them. The methods here change no state and cache
 * nothing, so an answer reflects the reports as they stand at the call. Lookups give null when no
 * row or record matches, and callers have to test for it.
 */
#include "features/growth/magic_book/magic_book_data.h"

#include <cmath>

#include "base/maths.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_data.h"

namespace corvanth {
namespace {

constexpr double kUnwornShare = 0.35;
constexpr double kMainBookShare = 1.1;
// Skill raises are written in ten-thousandths: an inc_percent of 500 multiplies the attribute by
// 1.05.
constexpr double kTenThousand = 10000;
constexpr int kLastStageOneLevel = 3;
constexpr int kLastStageTwoLevel = 8;
constexpr int kStageThreeLevel = 9;

// An attribute record in real numbers, so that shares and raises round only once.
using RealAttribute = std::vector<double>;

// Values follow the order of AttributeFields(), so position i means the same attribute in every
// RealAttribute. The scaling, the summing and the way back to Attribute all rely on it.
RealAttribute ToReal(const Attribute& attribute) {
  RealAttribute real;
  for (const AttributeField& field : AttributeFields()) {
    real.push_back(static_cast<double>(attribute.*field.member));
  }
  return real;
}

void Scale(RealAttribute& real, double factor) {
  for (double& value : real) value *= factor;
}

void ScaleOne(RealAttribute& real, int inc_type, int inc_percent) {
  int64_t Attribute::*member = SkillAttribute(inc_type);
  // The type is turned into a member pointer, which is then searched among the fields to find its
  // position. An unknown type leaves the record as it was.
  if (!member) return;
  const auto fields = AttributeFields();
  for (size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].member == member) real[i] *= 1 + inc_percent / kTenThousand;
  }
}

}  // namespace

int64_t Attribute::*SkillAttribute(int inc_type) {
  static constexpr std::array<int64_t Attribute::*, MagicBookData::kLastAttrType> kByType = {
      &Attribute::gong_ji, &Attribute::fang_yu,        &Attribute::max_hp,
      &Attribute::bao_ji,  &Attribute::fujia_shanghai, &Attribute::fa_fang_yu,
      &Attribute::po_jia,  &Attribute::wuxing_gongji,  &Attribute::wuxing_fangyu};
  // Types start at 1 and the array at 0, so type 3 reads entry 2, max_hp. The range test must come
  // first, as 0 or 10 would read outside the array.
  if (inc_type < 1 || inc_type > MagicBookData::kLastAttrType) return nullptr;
  return kByType[static_cast<size_t>(inc_type - 1)];
}

const DianjiInfoRow* MagicBookData::GetBookInfoByIndex(int id) const {
  return FindBy(table_->dianji_info, &DianjiInfoRow::index, id);
}

const DianjiInfoRow* MagicBookData::IsDianjiWupingById(int item_id) const {
  return FindBy(table_->dianji_info, &DianjiInfoRow::item_id, item_id);
}

const DianjiLevelRow* MagicBookData::GetBookAttrByIndex(int id, int level, int grade) const {
  return FindIf(table_->dianji_level, [&](const DianjiLevelRow& row) {
    return row.index == id && row.level == level && row.grade == grade;
  });
}

// Grades are counted from the rows rather than read from a field; a level without rows has 0.
int MagicBookData::GetDianjiInfo(int id, int level) const {
  int grades = 0;
  for (const DianjiLevelRow& row : table_->dianji_level) {
    if (row.index == id && row.level == level) ++grades;
  }
  return grades;
}

const DianjiPassiveSkillRow* MagicBookData::GetSkillInfoByLevel(int id, int skill_level) const {
  return FindIf(table_->passive_skill, [&](const DianjiPassiveSkillRow& row) {
    return row.index == id && row.level == skill_level;
  });
}

const DianjiLinkRow* MagicBookData::GetDianjiLinkByDianjiId(int id) const {
  return FindBy(table_->dianji_link, &DianjiLinkRow::main_id, id);
}

const DianjiRoleLevelRow* MagicBookData::GetRoleRankInfoByLevel(int rank_id) const {
  return FindBy(table_->role_level, &DianjiRoleLevelRow::index, rank_id);
}

const DianjiRoleLevelRow* MagicBookData::GetRoleInfoByLevel(int level) const {
  return FindBy(table_->role_level, &DianjiRoleLevelRow::level, level);
}

int64_t MagicBookData::GetRoleMaxNeixiValue() const {
  const std::vector<DianjiOtherRow>& other = table_->other;
  // A negative cap is treated like a missing one.
  if (other.empty() || other.front().max_neixi < 0) return kDefaultMaxNeixi;
  return other.front().max_neixi;
}

std::vector<int> MagicBookData::GetRemindItem() const {
  std::vector<int> items;
  for (const DianjiLevelRow& row : table_->dianji_level) {
    if (row.need_item_id > 0) items.push_back(row.need_item_id);
  }
  return items;
}

DianjiStep MagicBookData::NextStep(const DianjiRecord& book) const {
  const int grades = GetDianjiInfo(book.dianji_id, book.level);
  // If level 2 has 10 grades, a book at (2, 4) goes to (2, 5) and one at (2, 10) to (3, 1). The
  // test for grade 0 matters where a level has no rows: 0 would equal the count of 0 and the book
  // would skip a level. The sum is made in 64 bits so that the largest int cannot overflow.
  if (book.grade != 0 && book.grade == grades)
    return {.level = ClampToInt(int64_t{book.level} + 1), .grade = 1};
  return {.level = book.level, .grade = book.grade + 1};
}

const DianjiLevelRow* MagicBookData::NextStepRow(const DianjiRecord& book) const {
  const DianjiStep step = NextStep(book);
  return GetDianjiInfoByNeixi(book.dianji_id, step.level, step.grade);
}

int MagicBookData::GetDianTypejiInfo(int level) {
  if (level <= kLastStageOneLevel) return 1;
  if (level <= kLastStageTwoLevel) return 2;
  if (level == kStageThreeLevel) return 3;
  return 4;
}

const SCDianjiXiulianRoleInfo* MagicBookData::GetRoleRankInfo() const {
  return role_info.Received() ? &*role_info : nullptr;
}

std::optional<int64_t> MagicBookData::GetDianjiXiuLianInfo() const {
  if (!book_info.Received()) return std::nullopt;
  return book_info->cur_dianji_neixi;
}

const DianjiRecord* MagicBookData::GetCurrNewDianjiInfo() const {
  // The saved record supplies only the id; the values come from the current list. The result is
  // null when nothing was saved or the list no longer has the book.
  return detail_ ? GetDianjiSkillInfo(detail_->dianji_id) : nullptr;
}

const EquipDianjiRecord* MagicBookData::GetEquipBookInfo() const {
  return open_slot_ ? GetEquipBySlot(*open_slot_) : nullptr;
}

const EquipDianjiRecord* MagicBookData::GetEquipBySlot(int slot) const {
  // The range is tested before the search, so a reported entry with a slot such as 0 is never
  // taken for a worn book. IsEquipDianjiById applies the same bounds.
  if (slot < 1 || slot > kSlotCount) return nullptr;
  return FindBy(GetRoleEqeipInfo(), &EquipDianjiRecord::equip_slot, slot);
}

bool MagicBookData::IsEquipDianjiById(int id) const {
  return FindIf(GetRoleEqeipInfo(), [id](const EquipDianjiRecord& worn) {
           return worn.dianji_id == id && worn.equip_slot >= 1 && worn.equip_slot <= kSlotCount;
         }) != nullptr;
}

const DianjiRecord* MagicBookData::GetDianjiSkillInfo(int id) const {
  return FindBy(GetDianjiBookListInfo(), &DianjiRecord::dianji_id, id);
}

std::vector<std::vector<DianjiRecord>> MagicBookData::GetNewDianJiBookListInfo(int per_row) const {
  std::vector<std::vector<DianjiRecord>> rows;
  if (per_row <= 0) return rows;
  for (const DianjiRecord& book : GetDianjiBookListInfo()) {
    // A new row starts when there is none yet or the last one is full: 7 books at 3 a row give 3,
    // 3 and 1. With per_row at 0 no row would ever count as full, hence the early return.
    if (rows.empty() || std::ssize(rows.back()) == per_row) rows.emplace_back();
    rows.back().push_back(book);
  }
  return rows;
}

const DianjiLinkRow* MagicBookData::GetDianjiYuanFenTable(
    const std::vector<EquipDianjiRecord>& worn) const {
  const EquipDianjiRecord* main =
      FindBy(worn, &EquipDianjiRecord::equip_slot, static_cast<int>(kMainSlot));
  return main ? GetDianjiLinkByDianjiId(main->dianji_id) : nullptr;
}

std::optional<std::string> MagicBookData::GetDianjiYuanFenName(
    const std::vector<EquipDianjiRecord>& worn) const {
  const DianjiLinkRow* link = GetDianjiYuanFenTable(worn);
  if (!link) return std::nullopt;
  return link->link_name;
}

Attribute MagicBookData::GetDianJiAllAttr() const {
  const bool main_slot_held = IsEquipDianji(kMainSlot);
  RealAttribute total = ToReal(Attribute{});
  for (const DianjiRecord& book : GetDianjiBookListInfo()) {
    RealAttribute real = ToReal(CommonDataManager::GetAttributteByClass(
        GetBookAttrByIndex(book.dianji_id, book.level, book.grade)));
    // From a base of 1000, an unworn book gives 350, a worn main book 1100 and another worn book
    // 1000. The main book may lie in any of the five slots; slot 1 only has to hold something.
    if (!IsEquipDianjiById(book.dianji_id)) {
      Scale(real, kUnwornShare);
    } else if (GetZhuDianjiByDianjiId(book.dianji_id) && main_slot_held) {
      Scale(real, kMainBookShare);
    }
    if (book.passive_skill_level > 0) {
      if (const DianjiPassiveSkillRow* skill =
              GetSkillInfoByLevel(book.dianji_id, book.passive_skill_level)) {
        // The raise applies after the share. When both types name the same attribute the raises
        // multiply: two of 1000 give 1.21, not 1.2.
        ScaleOne(real, skill->inc_type, skill->inc_percent);
        if (skill->inc_type_2 > 0) ScaleOne(real, skill->inc_type_2, skill->inc_percent_2);
      }
    }
    for (size_t i = 0; i < total.size(); ++i) total[i] += real[i];
  }
  Attribute result;
  const auto fields = AttributeFields();
  for (size_t i = 0; i < fields.size(); ++i) {
    // Three unworn books with 101 each give 35.35 apiece, 106.05 together and 106 here; rounding
    // book by book would give 105.
    result.*fields[i].member = static_cast<int64_t>(std::floor(total[i]));
  }
  return result;
}

// Only the next grade inside the level counts, and one item of the step is enough.
bool MagicBookData::CanImprove(const DianjiRecord& book, int64_t neixi) const {
  // A book at the last grade of its level finds no row here and is judged by its skill alone. So
  // is one whose step lacks neixi or the item.
  if (const DianjiLevelRow* step =
          GetDianjiInfoByNeixi(book.dianji_id, book.level, ClampToInt(int64_t{book.grade} + 1))) {
    const bool has_item = step->need_item_num <= 0 ||
                          ItemData::Instance().GetItemNumInBagById(step->need_item_id) >= 1;
    if (neixi >= step->cost_neixi && has_item) return true;
  }
  const DianjiPassiveSkillRow* skill =
      GetSkillInfoByLevel(book.dianji_id, ClampToInt(int64_t{book.passive_skill_level} + 1));
  // The skill may not pass the book's level: at level 3 a skill of 2 can rise, a skill of 3
  // cannot, however much neixi there is.
  return skill && book.passive_skill_level < book.level && neixi >= skill->cost_neixi;
}

int MagicBookData::MagicBookRemind() const {
  const std::optional<int64_t> neixi = GetDianjiXiuLianInfo();
  // Without a book report there is no neixi to judge by, so the dot stays off.
  if (!neixi) return 0;
  for (const DianjiRecord& book : GetDianjiBookListInfo()) {
    if (CanImprove(book, *neixi)) return 1;
  }
  return 0;
}

}  // namespace corvanth
