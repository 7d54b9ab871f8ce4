#pragma once

#include "framework/tables/table.h"
#include "protocol/soul.h"

namespace corvanth {

// The souls' table, as their window shows it and the practice server gathers them.
struct SoulTable : SoulSheets {
  static constexpr TableName kTable{"juhun_cfg_auto"};
};

}  // namespace corvanth
