#pragma once

#include "framework/tables/table.h"
#include "protocol/fu_wen_g_rows.h"

namespace corvanth {

// The rune pages' table, as their window shows it and the practice server fills them.
struct FuWenGTable : RuneGSheets {
  static constexpr TableName kTable{"shenge_system_cfg_auto"};
};

}  // namespace corvanth
