#pragma once

#include "framework/tables/table.h"
#include "protocol/huashen_rows.h"

namespace corvanth {

// The transformation's table, as its page shows it and the practice server raises the forms.
struct HuaShenTable : HuaShenSheets {
  static constexpr TableName kTable{"huashen_cfg_auto"};
};

}  // namespace corvanth
