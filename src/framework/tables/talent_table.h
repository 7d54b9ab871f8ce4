#pragma once

#include <string>
#include <vector>

#include "framework/tables/table.h"

// The role's talents by tree and level, as the talent window shows them and the practice server
// checks and raises them.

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

}  // namespace corvanth
