#pragma once

#include "framework/tables/table.h"
#include "protocol/suit_rows.h"

namespace corvanth {

// The equipment suits' table, as the forging window shows it and the practice server forges them.
struct SuitTable : SuitSheets {
  static constexpr TableName kTable{"suit_cfg_auto"};
};

}  // namespace corvanth
