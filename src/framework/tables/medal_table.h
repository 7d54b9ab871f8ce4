#pragma once

#include <cstdint>
#include <vector>

#include "framework/tables/table.h"

// The medals of medal_auto: what the medal tab shows, and what the practice server raises and
// charges.

namespace corvanth {

// A stage of the total medal level, with its four bonuses in hundredths of a percent.
struct MedalStageRow {
  int total_level = 0;
  int quality_grade = 0;
  int wuqing_gongji_per = 0;
  int fangju_maxhp_per = 0;
  int fangju_fangyu_per = 0;
  int xianqi_gongji_per = 0;
  FIELDS(total_level, quality_grade, wuqing_gongji_per, fangju_maxhp_per, fangju_fangyu_per,
         xianqi_gongji_per)
  Result<> AfterRead() const;
};

// One level of one medal: the material that raising it to this level costs, and what it grants.
struct MedalLevelRow {
  int medal_type = 0;
  int level = 0;
  int stuff_id = 0;
  int stuff_num = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  int64_t maxhp = 0;
  FIELDS(medal_type, level, stuff_id, stuff_num, gongji, fangyu, maxhp)
  Result<> AfterRead() const;
};

struct MedalTable {
  static constexpr TableName kTable{"medal_auto"};
  std::vector<MedalStageRow> total_medal_level;
  std::vector<MedalLevelRow> medal_level;
  FIELDS(total_medal_level, medal_level)
};

}  // namespace corvanth
