#pragma once

#include "framework/tables/table.h"
#include "protocol/meridian_rows.h"

namespace corvanth {

// The meridian formation's table, as its page shows it and the practice server sets it.
struct JieZhenTable : JieZhenSheets {
  static constexpr TableName kTable{"jingmaijiezhen_auto"};
};

}  // namespace corvanth
