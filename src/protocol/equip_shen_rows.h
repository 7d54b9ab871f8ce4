#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "protocol/attr_columns.h"

// The rows of shenzhuangcfg_auto, shared by the client and the practice server. A row for level
// (grade, infusion level) N + 1 holds what reaching N + 1 costs and what the part has there.

namespace corvanth {

struct ShenUplevelRow : AttrColumns {
  int index = 0;  // The part.
  int level = 0;
  std::string name;
  int stuff_id = 0;
  int stuff_num = 0;
  FIELDS(index, level, name, stuff_id, stuff_num, maxhp, gongji, fangyu, mingzhong, shanbi, baoji)
};

struct ShenJinjieRow {
  int part_index = 0;
  int grade = 0;
  std::string grade_name;
  int stuff_id = 0;
  int stuff_num = 0;
  int bless_val_limit = 0;  // Completes this row's grade.
  int pack_num = 1;         // Attempts that one automatic request with auto-buy asks for.
  // Seconds between automatic requests towards this row; 0 is no wait, absent is the default.
  std::optional<double> next_time;
  int64_t maxhp = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  int64_t pojia = 0;
  FIELDS(part_index, grade, grade_name, stuff_id, stuff_num, bless_val_limit, pack_num, next_time,
         maxhp, gongji, fangyu, pojia)
};

struct ShenShenzhuRow {
  int part_index = 0;
  int level = 0;
  int stuff_id = 0;
  int stuff_num = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  int64_t hp = 0;
  int64_t mingzhong = 0;
  int64_t shanbi = 0;
  int64_t baoji = 0;
  FIELDS(part_index, level, stuff_id, stuff_num, gongji, fangyu, hp, mingzhong, shanbi, baoji)
};

struct ShenSuitRow {
  int suit_id = 0;
  std::string name;
  int total_level = 0;   // The summed levels of the parts.
  int inc_hurt_per = 0;  // Hundredths of a percent.
  int dec_hurt_per = 0;
  int64_t maxhp = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  FIELDS(suit_id, name, total_level, inc_hurt_per, dec_hurt_per, maxhp, gongji, fangyu)
};

struct ShenSheets {
  std::vector<ShenUplevelRow> uplevel;
  std::vector<ShenJinjieRow> jinjie;
  std::vector<ShenShenzhuRow> shenzhu;
  std::vector<ShenSuitRow> suit;
  FIELDS(uplevel, jinjie, shenzhu, suit)
};

}  // namespace corvanth
