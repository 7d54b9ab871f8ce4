#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/tables/table.h"

// The titles, of titleconfig_auto: what the title tab and the fashion window show of them, and what
// the practice server grants, counts and raises.

namespace corvanth {

enum class TITLE_TYPE { NORMAL = 0, LINGPO = 1 };  // LINGPO is worn by the pet.

struct TitleRow {
  int title_id = 0;
  TITLE_TYPE title_type = TITLE_TYPE::NORMAL;
  int effid = 0;
  std::string desc;
  int title_show_level = 0;  // Worn titles stand in this order, the smallest lowest.
  // What owning it adds.
  int64_t maxhp = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  int64_t fa_fangyu = 0;
  int64_t pojia = 0;
  FIELDS(title_id, title_type, effid, desc, title_show_level, maxhp, gongji, fangyu, fa_fangyu,
         pojia)
};

// A level of a title that can be raised. The row of the title's current level names the item that
// gains the title.
struct TitleUpgradeRow {
  int seq = 0;  // From 1.
  int title_id = 0;
  int title_level = 0;  // From 0.
  int stuff_id = 0;
  int stuff_count = 0;
  std::string title_name;
  int64_t maxhp = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  FIELDS(seq, title_id, title_level, stuff_id, stuff_count, title_name, maxhp, gongji, fangyu)
};

struct TitleTable {
  static constexpr TableName kTable{.name = "titleconfig_auto", .partial = true};
  std::vector<TitleRow> title_list;
  std::vector<TitleUpgradeRow> title_upgrade;
  FIELDS(title_list, title_upgrade)
};

}  // namespace corvanth
