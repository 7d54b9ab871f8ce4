/*
 * Reads the skill tables and sets them against the role's level, money and bag to tell what can be
 * learned or upgraded. The checks on a single skill start from GetNextLevelSkillVo, the row one
 * level above the role's own, where null means there is no higher level. GetActiveSkillList
 * supplies the profession's skills to the upgrade and reminder queries. Nothing is cached here, so
 * an answer holds only until the role or the bag changes.
 */
#include "base/format.h"
#include "base/json.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "player/skills/skill_data.h"

namespace corvanth {
namespace {

int64_t Held(int item_id) { return ItemData::Instance().GetItemNumInBagById(item_id); }

std::string ColumnText(const Json& column, bool is_percentage) {
  if (!column.IsNumber()) return column.AsString();
  // A percentage column of 1250 becomes "12.5". The format drops trailing zeros and rounds away
  // binary noise, so 0.1 + 0.2 would print as 0.3.
  return Format("%.14g", column.AsNumber() / (is_percentage ? 100 : 1));
}

}  // namespace

// ---- The table ----

const SkillLevelRow* SkillData::GetSkillConfigByIdLevel(int skill_id, int level) const {
  return table_->Row(skill_id, level);
}

const SkillLevelRow* SkillData::GetSkillConfigByIndex(int index) const {
  const SkillInfo* skill = GetSkillInfoByIndex(index);
  return skill ? table_->Row(skill->skill_id, skill->level) : nullptr;
}

const SkillLevelRow* SkillData::GetNextLevelSkillVo(int skill_id) const {
  // Widened before the addition, so that the largest int level cannot overflow.
  return table_->Row(skill_id, int64_t{LevelOf(skill_id)} + 1);
}

const SkillClientRow* SkillData::GetSkillClientConfig(int skill_id, int duan) const {
  return Find(table_->client, GetRealSkillId(skill_id, duan));
}

const PassiveSkillRow* SkillData::GetPassiveSkillByIndex(int index) const {
  return FindBy(table_->passive_skill, &PassiveSkillRow::index, index);
}

bool SkillData::IsBeiDongSkill(int number) const {
  const SkillShowRow* row = FindBy(table_->skill_show, &SkillShowRow::skill_id, number);
  return row && row->skill_type == SkillKind::kPassive;
}

// Gives copies of the level 1 rows, whatever level the role has reached, in the order of the
// skill_show table. Skills above the role's transfer level are left out.
std::vector<SkillLevelRow> SkillData::GetActiveSkillList() const {
  const RoleProf prof = RoleData::GetRoleBaseProf();
  std::vector<SkillLevelRow> list;
  for (const SkillShowRow& shown : table_->skill_show) {
    if (shown.skill_type != SkillKind::kActive || shown.prof_level > prof.transfer_level) continue;
    // The skill_show table holds a skill's number within a profession, so it has to be turned into
    // a full id before the lookup.
    const SkillLevelRow* row = table_->LevelledRow(ProfSkillId(prof.base, shown.skill_id), 1);
    if (row) list.push_back(*row);
  }
  return list;
}

std::vector<PassiveSkill> SkillData::GetPassiveSkillList() const {
  std::vector<PassiveSkill> list;
  for (const PassiveSkillRow& row : table_->passive_skill) {
    if (row.prof_limit == RoleData::BaseProf() || row.prof_limit == PassiveSkillRow::kEveryProf) {
      list.push_back({row, IsOpen(row)});
    }
  }
  // False sorts before true, so open skills come first, then lower indexes: open 7, closed 2 and
  // open 4 end up as 4, 7, 2.
  std::ranges::sort(
      list, {}, [](const PassiveSkill& skill) { return std::pair(!skill.is_open, skill.index); });
  return list;
}

bool SkillData::IsOpen(const PassiveSkillRow& row) const {
  if (row.complete_type == PassiveUnlock::kProfGrade) {
    return row.value <= RoleData::GetRoleBaseProf().transfer_level;
  }
  // Other unlock kinds are answered by whatever is registered in passive_unlocks. A kind with no
  // entry stays closed.
  const auto* is_reached = passive_unlocks.Find(row.complete_type);
  return is_reached && (*is_reached)(row.value);
}

std::array<std::vector<SkillLevelRow>, 3> SkillData::GetInitSkillListData() const {
  const auto first_levels = [this](std::initializer_list<int> skill_ids) {
    std::vector<SkillLevelRow> rows;
    for (const int skill_id : skill_ids) {
      if (const SkillLevelRow* row = table_->LevelledRow(skill_id, 1)) rows.push_back(*row);
    }
    return rows;
  };
  const int first = ProfSkillId(RoleData::BaseProf(), 1);
  std::vector<SkillLevelRow> with_blanks = first_levels({5});
  // Appends one default row for each of skills 6 and 7 that has a level 1 row: with both present,
  // the list is skill 5 and two blanks.
  with_blanks.resize(with_blanks.size() + first_levels({6, 7}).size());
  return {first_levels({first, first + 1, first + 2}), with_blanks, first_levels({6, 7, 8})};
}

// One pass from left to right fills every placeholder. The older two passes stopped scanning at
// the length the text had before its first fill, so where values ran longer than their names the
// last placeholders stayed in the description as written.
std::string SkillData::RepleCfgContent(std::string_view text, const SkillLevelRow* row) {
  if (!row) return {};
  const Json columns = ToJson(*row);
  std::string filled;
  while (true) {
    const size_t open = text.find('[');
    // With no '[' left, open is npos and this search fails as well, so the one test below covers
    // both brackets.
    const size_t close = text.find(']', open);
    if (close == std::string_view::npos) return filled.append(text);
    const Json* column = columns.Find(text.substr(open + 1, close - open - 1));
    // An unknown name is copied with its brackets; a known one is cut off before the '['. Inserted
    // values go straight to the result and are not scanned for placeholders again.
    filled += text.substr(0, column ? open : close + 1);
    text.remove_prefix(close + 1);
    // The text now begins just after the ']', so a '%' there belongs to this placeholder. It stays
    // in the text: "[x]%" with 1250 in column x reads "12.5%".
    if (column) filled += ColumnText(*column, text.starts_with('%'));
  }
}

// ---- Learning ----

bool SkillData::GetLearnSkillIsEnoughLevel(int skill_id) const {
  const SkillLevelRow* next = GetNextLevelSkillVo(skill_id);
  // At the top level nothing more is demanded, so this and the three checks below say yes.
  // GetLearnSkillStatus is what tells the top level apart.
  return !next || next->learn_level_limit <= RoleData::Level();
}

bool SkillData::GetLeanSkillIEnoughNWS(int skill_id) const {
  const SkillLevelRow* next = GetNextLevelSkillVo(skill_id);
  return !next || next->zhenqi_cost <= RoleData::Vo().nv_wa_shi;
}

bool SkillData::GetLeanSkillIEnoughCoin(int skill_id) const {
  const SkillLevelRow* next = GetNextLevelSkillVo(skill_id);
  return !next || RoleData::GetIsEnoughAllCoin(next->coin_cost);
}

bool SkillData::GetLeanSkillIEnoughItem(int skill_id) const {
  const SkillLevelRow* next = GetNextLevelSkillVo(skill_id);
  // Skills other than the profession's two transfer skills pass without a look in the bag.
  return !next || !GetIsTransferProfSkill(skill_id) || Held(UP_SKILL_ITEM_ID) >= next->item_cost;
}

// The order of the tests decides which obstacle is reported: a role short of both level and items
// hears about the level. Coins and nv_wa_shi are not looked at here; they have their own checks
// above.
LearnSkillStatus SkillData::GetLearnSkillStatus(int skill_id) const {
  using enum LearnSkillStatus;
  const SkillLevelRow* next = GetNextLevelSkillVo(skill_id);
  if (!next) return kAtTop;
  if (!GetLearnSkillIsEnoughLevel(skill_id)) return kNeedsLevel;
  if (Held(next->stuff_id) < next->item_cost) return kNeedsItems;
  return GetSkillInfoById(skill_id) ? kUpgradable : kLearnable;
}

bool SkillData::CanLearnSkill(int skill_id) const {
  return GetLearnSkillStatus(skill_id) == LearnSkillStatus::kLearnable;
}

bool SkillData::HasUpgradeItems(int skill_id) const {
  const SkillLevelRow* next = GetNextLevelSkillVo(skill_id);
  // At least one item must be held even if the row's cost is 0, so a free level does not count as
  // having upgrade items.
  return next && Held(next->stuff_id) >= std::max(1, next->item_cost);
}

// Gives 1 or 0. Only items are compared, so a skill whose next level the role is too low for can
// still count.
int SkillData::CheckCanUpgrade() const {
  return std::ranges::any_of(GetActiveSkillList(), [this](const SkillLevelRow& skill) {
    return HasUpgradeItems(skill.skill_id);
  });
}

std::vector<int> SkillData::GetRoleSkillRemindList() const {
  std::vector<int> item_ids;
  for (const SkillLevelRow& skill : GetActiveSkillList()) {
    int64_t level = LevelOf(skill.skill_id);
    // Starts one level above the role's own and stops at the first level without a row, so a gap
    // in the table would hide the levels beyond it.
    while (const SkillLevelRow* row = table_->LevelledRow(skill.skill_id, ++level)) {
      // Skills and levels can share an item; each id is listed once, in the order it is first
      // needed.
      if (!Contains(item_ids, row->stuff_id)) item_ids.push_back(row->stuff_id);
    }
  }
  return item_ids;
}

}  // namespace corvanth
