#pragma once

#include "framework/tables/table.h"
#include "protocol/love_stamp.h"

// The love stamp's table, as the stamp page shows it and the practice server raises the stamp.

namespace corvanth {

struct LoveStampTable : LoveStampSheets {
  static constexpr TableName kTable{"lovestamp_auto"};
};

}  // namespace corvanth
