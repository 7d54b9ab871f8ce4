#pragma once

#include "framework/tables/table.h"
#include "protocol/marry_baby_rows.h"

namespace corvanth {

// The babies' table, as the marriage window shows it and the practice server raises them.
struct BabyTable : BabySheets {
  static constexpr TableName kTable{.name = "baby_cfg_auto", .partial = true};
};

}  // namespace corvanth
