#pragma once

#include "framework/tables/table.h"
#include "protocol/shen_shou.h"

namespace corvanth {

// The beast-equipment table: the kinds of pieces, what the synthesis offers, and its recipes, as
// the beast windows show them and the practice server forges them.
struct ShenShouTable : ShenShouSheets {
  static constexpr TableName kTable{"shenshou_cfg_auto"};
};

}  // namespace corvanth
