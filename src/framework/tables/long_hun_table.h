#pragma once

#include "framework/tables/table.h"
#include "protocol/dragon_soul.h"

namespace corvanth {

// The dragon souls' table, as their window shows it and the practice server raises them.
struct LongHunTable : LongHunSheets {
  static constexpr TableName kTable{"longhunconfig_auto"};
};

}  // namespace corvanth
