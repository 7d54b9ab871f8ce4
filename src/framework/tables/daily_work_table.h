#pragma once

#include "framework/tables/table.h"
#include "protocol/bizuo.h"

namespace corvanth {

// The daily work's table, as its window shows it and the practice server counts the deeds.
struct DailyWorkTable : DailyWorkSheets {
  static constexpr TableName kTable{"dailywork_auto", TableFolder::kAuto, /*partial=*/true};
};

}  // namespace corvanth
