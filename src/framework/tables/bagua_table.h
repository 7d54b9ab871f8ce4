#pragma once

#include "framework/tables/table.h"
#include "protocol/bagua_rows.h"

namespace corvanth {

// The trigrams' table, as their window shows it and the practice server raises them.
struct BaguaTable : BaguaSheets {
  static constexpr TableName kTable{"ba_gua_cfg_auto"};
};

}  // namespace corvanth
