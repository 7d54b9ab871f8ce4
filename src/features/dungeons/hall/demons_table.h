#pragma once

#include <string>
#include <vector>

#include "framework/tables/table.h"

namespace corvanth {

// The demons dungeon's table: the passive skills that its runs teach, by their number.
struct XinMoFbTable {
  struct PassSkill {
    int skill_seq = 0;
    std::string skill_name;
    FIELDS(skill_seq, skill_name)
  };

  static constexpr TableName kTable{"xinmo_fb_cfg_auto"};
  std::vector<PassSkill> pass_skill;
  FIELDS(pass_skill)
};

}  // namespace corvanth
