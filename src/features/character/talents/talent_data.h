#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "protocol/talent.h"

namespace corvanth {

enum class TalentTree { kNone = 0, kAttack = 1, kDefence = 2, kPet = 3, kProficient = 4 };

struct TalentRow {
  TalentTree talent_type = TalentTree::kNone;
  int talent_id = 0;
  std::string name;
  std::string icon;
  int max_level = 0;
  FIELDS(talent_type, talent_id, name, icon, max_level)
};

struct TalentLevelRow {
  int talent_id = 0;
  int talent_level = 0;
  TalentTree talent_type = TalentTree::kNone;
  std::string desc;
  // A tree whose summed level, and a talent whose own level, must be reached first. 0 for none.
  TalentTree pre_talent_type = TalentTree::kNone;
  int pre_talent_type_level = 0;
  int pre_talent_id = 0;
  int pre_talent_level = 0;
  FIELDS(talent_id, talent_level, talent_type, desc, pre_talent_type, pre_talent_type_level,
         pre_talent_id, pre_talent_level)
};

struct TalentOtherRow {
  int open_proficient_talent_level = 0;
  int task_id = 0;
  int reset_consume_item = 0;
  int proficient_talent_limit = 0;
  FIELDS(open_proficient_talent_level, task_id, reset_consume_item, proficient_talent_limit)
};

struct TalentTable {
  static constexpr TableName kTable{"role_talent_auto"};
  std::vector<TalentRow> talent_level_max;
  std::vector<TalentLevelRow> talent_level_cfg;
  TalentOtherRow other;
  FIELDS(talent_level_max, talent_level_cfg, other)
};

// A talent as the role has it.
struct Talent {
  TalentRow row;
  int level = 0;
};

// Something that must be reached before a talent can be raised.
struct TalentCondition {
  std::string name;
  int64_t current = 0;
  int required = 0;
};

// The four trees of talents, and the points to spend on them.
class TalentData : public Singleton<TalentData> {
 public:
  // The trees and points, as the server last sent them. TalentCtrl registers it.
  Mirror<SCRoleTelentInfo> info;

  int Points() const { return info->talent_point; }
  // Empty until the server has sent the tree.
  std::vector<Talent> TalentsOf(TalentTree tree) const;
  std::optional<Talent> FindTalent(int talent_id) const;
  int64_t GetRoleTalentSkillTypeLevel(TalentTree tree) const;
  int64_t GetRoleTalentAllSkillType() const;
  const TalentLevelRow* GetRoleTalentSkillCfg(int talent_id, int level) const;
  std::vector<TalentCondition> ConditionsOf(const Talent& talent) const;

  bool IsProficientTreeOpen() const;
  // Whether there is anything to reset. Every tree starts from its first talent.
  bool GetHaveActiveTalent() const;
  int GetRoleTalentSkillResetItem() const { return table_->other.reset_consume_item; }

 private:
  Table<TalentTable> table_;
};

}  // namespace corvanth
