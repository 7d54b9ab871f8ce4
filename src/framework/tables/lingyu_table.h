#pragma once

#include <vector>

#include "framework/tables/table.h"

// The guild territory's stars, as the territory page shows them and the practice server charges
// for them.

namespace corvanth {

// One star of a colour: what reaching it costs and what it grants.
struct LingYuStarRow {
  static constexpr int kColors = 6;
  static constexpr int kStars = 10;

  int color = 0;  // From 0.
  int level = 0;  // From 1.
  // The grants may hold fractions; they are shown rounded down.
  double gongji = 0;
  double fangyu = 0;
  double maxhp = 0;
  double mingzhong = 0;
  double shanbi = 0;
  int stuff_id = 0;
  int stuff_count = 0;
  FIELDS(color, level, gongji, fangyu, maxhp, mingzhong, shanbi, stuff_id, stuff_count)

  Result<> AfterRead() const;
};

struct LingYuTable {
  static constexpr TableName kTable{"lingyucfg_auto"};
  std::vector<LingYuStarRow> upstar;
  FIELDS(upstar)
};

}  // namespace corvanth
