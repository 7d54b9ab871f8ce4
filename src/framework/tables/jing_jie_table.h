#pragma once

#include "framework/tables/table.h"
#include "protocol/meridian_rows.h"

namespace corvanth {

// The realm table, as its page shows it and the practice server raises the realm.
struct JingJieTable : JingJieSheets {
  static constexpr TableName kTable{"rolejingjie_auto"};
};

}  // namespace corvanth
