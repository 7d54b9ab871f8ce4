#pragma once

#include "framework/tables/table.h"
#include "protocol/fu_wen_rows.h"

namespace corvanth {

// The rune table, as the rune windows show it and the practice server inlays, awakens and breaks
// the runes.
struct FuWenTable : FuWenSheets {
  static constexpr TableName kTable{"rune_system_cfg_auto"};
};

}  // namespace corvanth
