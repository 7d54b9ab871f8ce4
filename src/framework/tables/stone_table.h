#pragma once

#include "framework/tables/table.h"
#include "protocol/forge_rows.h"

namespace corvanth {

// The gem table, as the forging window shows it and the practice server sets the gems.
struct StoneTable : StoneSheets {
  static constexpr TableName kTable{"stoneconfig_auto"};
};

}  // namespace corvanth
