#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/fields.h"
#include "protocol/attr_columns.h"

// The rows of the transformation table, which the client and the practice server both read.

namespace corvanth {

struct HuaShenOtherRow {
  int level_once_val = 0;
  FIELDS(level_once_val)
};

// A transformation; its attributes count once it is activated.
struct HuaShenInfoRow : AttrColumns {
  int id = 0;
  std::string name;
  int monster_id = 0;  // The model: a monster of monster_auto.
  FIELDS(id, name, monster_id, maxhp, gongji, fangyu, mingzhong, shanbi, baoji, jianren)
};

// A transformation at a level: its attributes there, and what reaching it takes.
struct HuaShenLevelRow : AttrColumns {
  int id = 0;
  int level = 0;
  int jinhua_val = 0;  // Progress needed to reach this level.
  int stuff_id = 0;    // Paid by each request toward this level.
  int stuff_num = 0;
  FIELDS(id, level, maxhp, gongji, fangyu, mingzhong, shanbi, baoji, jianren, jinhua_val, stuff_id,
         stuff_num)
};

// A guardian spirit at a level, from 0.
struct HuaShenSpiritRow {
  int id = 0;
  int level = 0;
  std::string name;
  int consume_item_id = 0;  // Paid by each upgrade.
  int consume_item_count = 0;
  int need_exp_val = 0;  // Experience for the next level.
  int64_t maxhp = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  FIELDS(id, level, name, consume_item_id, consume_item_count, need_exp_val, maxhp, gongji, fangyu)
};

struct HuaShenSheets {
  std::vector<HuaShenOtherRow> other;
  std::vector<HuaShenInfoRow> huashen_info;
  std::vector<HuaShenLevelRow> huashen_level;
  std::vector<HuaShenSpiritRow> huashen_spirit;
  FIELDS(other, huashen_info, huashen_level, huashen_spirit)
};

}  // namespace corvanth
