#pragma once

#include "framework/tables/table.h"
#include "protocol/meridian_rows.h"

namespace corvanth {

// The essence escort's table, as its page shows it and the practice server runs it.
struct JingHuaTable : JingHuaSheets {
  static constexpr TableName kTable{"jinghuahusong_auto"};
};

}  // namespace corvanth
