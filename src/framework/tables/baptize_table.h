#pragma once

#include "framework/tables/table.h"
#include "protocol/baptize_rows.h"

namespace corvanth {

// The reroll table, as the forging window shows it and the practice server rerolls.
struct BaptizeTable : BaptizeSheets {
  static constexpr TableName kTable{"equip_baptize_cfg_auto"};
};

}  // namespace corvanth
