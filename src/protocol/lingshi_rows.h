#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/fields.h"
#include "protocol/attr_columns.h"

// The rows of the role-crystal table, which the client and the practice server both read.

namespace corvanth {

// A crystal at a level, from 0; raising it from there costs the material.
struct ShuijingLevelRow : AttrColumns {
  int shuijing_id = 0;
  int level = 0;
  std::string name;
  int stuff_id = 0;
  int stuff_num = 0;
  FIELDS(shuijing_id, level, name, stuff_id, stuff_num, maxhp, gongji, fangyu, mingzhong, shanbi,
         baoji, jianren)
};

// A crystal skill at a level. The sheet stands by crystal, then skill type 1 to 13, then level 0
// to 10, eleven rows a type.
struct ShuijingSkillRow : AttrColumns {
  int shuijing_id = 0;
  int skill_type = 0;
  int skill_level = 0;
  int need_shuijing_level = 0;  // The crystal level that raising from here takes.
  std::string description;
  int stuff_id = 0;
  int stuff_num = 0;
  int act_skill_id = 0;         // 0 grants no active skill.
  int need_act_skill_type = 0;  // A skill type that must stand at 1 or more first; 0 for none.
  FIELDS(shuijing_id, skill_type, skill_level, need_shuijing_level, description, stuff_id,
         stuff_num, act_skill_id, need_act_skill_type, maxhp, gongji, fangyu, mingzhong, shanbi,
         baoji, jianren)
};

struct ShuijingExchangeRow {
  int index = 0;  // From 0.
  int item_id = 0;
  int64_t need_score = 0;  // Per item.
  FIELDS(index, item_id, need_score)
};

struct ShuijingSheets {
  std::vector<ShuijingLevelRow> level;
  std::vector<ShuijingSkillRow> skill;
  std::vector<ShuijingExchangeRow> exchange;
  FIELDS(level, skill, exchange)
};

}  // namespace corvanth
