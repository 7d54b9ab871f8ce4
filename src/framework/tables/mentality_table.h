#pragma once

#include "framework/tables/table.h"
#include "protocol/meridian_rows.h"

namespace corvanth {

// The meridian training's table, as its page shows it and the practice server trains.
struct MentalityTable : MentalitySheets {
  static constexpr TableName kTable{"mentality_auto"};
};

}  // namespace corvanth
