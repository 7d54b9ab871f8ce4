#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/talent_table.h"
#include "protocol/talent.h"

namespace corvanth {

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
  // The tree (or, for mastery, all four) on the first line, the talent before it on the second;
  // a line that does not apply stays empty.
  std::array<std::optional<TalentCondition>, 2> ConditionsOf(const Talent& talent) const;

  bool IsProficientTreeOpen() const;
  // Whether there is anything to reset. Every tree starts from its first talent.
  bool GetHaveActiveTalent() const;
  int GetRoleTalentSkillResetItem() const { return table_->other.reset_consume_item; }

 private:
  Table<TalentTable> table_;
};

}  // namespace corvanth
