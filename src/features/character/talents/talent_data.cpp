/*
 * Joins the talent table with the levels the server sent, and answers questions about trees,
 * conditions and resets. TalentsOf does the join; FindTalent, the level sums and
 * GetHaveActiveTalent build on it, so they read the mirror afresh at each call and no joined copy
 * can go stale.
 */
#include "features/character/talents/talent_data.h"

#include "base/maths.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "player/task/task_data.h"

namespace corvanth {
namespace {

using enum TalentTree;

}  // namespace

std::vector<Talent> TalentData::TalentsOf(TalentTree tree) const {
  std::vector<Talent> talents;
  const std::vector<int>* levels = At(info->talent_level_list, static_cast<int64_t>(tree) - 1);
  if (!levels) return talents;
  for (const TalentRow& row : table_->talent_level_max) {
    if (row.talent_type != tree) continue;
    // Levels carry no talent id: they are matched by position among the rows of the same tree, so
    // the table's row order matters. The third row of a tree, with two talents already gathered,
    // takes levels[2]. A missing or negative level counts as 0.
    const int* level = At(*levels, std::ssize(talents));
    talents.push_back({row, level ? std::max(0, *level) : 0});
  }
  return talents;
}

std::optional<Talent> TalentData::FindTalent(int talent_id) const {
  const TalentRow* row = FindBy(table_->talent_level_max, &TalentRow::talent_id, talent_id);
  if (!row) return std::nullopt;
  for (const Talent& talent : TalentsOf(row->talent_type)) {
    if (talent.row.talent_id == talent_id) return talent;
  }
  // The table knows the talent but its tree has not been sent yet, so it is returned at level 0.
  return Talent{*row};
}

int64_t TalentData::GetRoleTalentSkillTypeLevel(TalentTree tree) const {
  int64_t sum = 0;
  for (const Talent& talent : TalentsOf(tree)) sum += talent.level;
  return sum;
}

int64_t TalentData::GetRoleTalentAllSkillType() const {
  int64_t sum = 0;
  for (const TalentTree tree : {kAttack, kDefence, kPet, kProficient}) {
    sum += GetRoleTalentSkillTypeLevel(tree);
  }
  return sum;
}

const TalentLevelRow* TalentData::GetRoleTalentSkillCfg(int talent_id, int level) const {
  return FindIf(table_->talent_level_cfg, [=](const TalentLevelRow& row) {
    return row.talent_id == talent_id && row.talent_level == level;
  });
}

std::array<std::optional<TalentCondition>, 2> TalentData::ConditionsOf(const Talent& talent) const {
  // Level 0 borrows the row of level 1, and a level above the maximum that of the maximum: with a
  // maximum of 5, levels 0, 3 and 7 read rows 1, 3 and 5.
  const int level = std::max(1, std::min(talent.level, talent.row.max_level));
  const TalentLevelRow* row = GetRoleTalentSkillCfg(talent.row.talent_id, level);
  if (!row) return {};

  std::array<std::optional<TalentCondition>, 2> conditions;
  if (row->talent_type == kProficient) {
    // The total compared here counts the levels of all four trees, this one included.
    conditions[0] = {LangAt("RoleTalent", "TalentNameListThree", kProficient),
                     GetRoleTalentAllSkillType(), table_->other.proficient_talent_limit};
  } else if (row->pre_talent_type != kNone && row->pre_talent_type_level != 0) {
    conditions[0] = {LangAt("RoleTalent", "TalentNameListThree", row->pre_talent_type),
                     GetRoleTalentSkillTypeLevel(row->pre_talent_type), row->pre_talent_type_level};
  }
  if (row->pre_talent_id != 0 && row->pre_talent_level != 0) {
    const Talent before = FindTalent(row->pre_talent_id).value_or(Talent{});
    conditions[1] = {before.row.name, before.level, row->pre_talent_level};
  }
  return conditions;
}

bool TalentData::IsProficientTreeOpen() const {
  return RoleData::Level() >= table_->other.open_proficient_talent_level &&
         TaskData::Instance().GetTaskIsCompleted(table_->other.task_id);
}

bool TalentData::GetHaveActiveTalent() const {
  return std::ranges::any_of(std::array{kAttack, kDefence, kPet}, [this](TalentTree tree) {
    const std::vector<Talent> talents = TalentsOf(tree);
    // One level in the first talent of any of these three trees is enough; kProficient is not
    // looked at.
    return !talents.empty() && talents.front().level > 0;
  });
}

}  // namespace corvanth
