#pragma once

#include "framework/tables/table.h"
#include "protocol/seal.h"

namespace corvanth {

// The seals' table, as their window shows it and the practice server sets them.
struct SealTable : SealSheets {
  static constexpr TableName kTable{"seal_cfg_auto"};
};

}  // namespace corvanth
