#pragma once

#include "framework/tables/table.h"
#include "protocol/yuhun_rows.h"

namespace corvanth {

// The mitama table, as its page shows it and the practice server raises and sends them.
struct MitamaTable : MitamaSheets {
  static constexpr TableName kTable{"mitama_auto"};
};

}  // namespace corvanth
