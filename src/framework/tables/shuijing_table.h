#pragma once

#include "framework/tables/table.h"
#include "protocol/lingshi_rows.h"

namespace corvanth {

// The crystal table, as its page shows it and the practice server raises the crystals.
struct ShuijingTable : ShuijingSheets {
  static constexpr TableName kTable{"role_shuijing_auto"};
};

}  // namespace corvanth
