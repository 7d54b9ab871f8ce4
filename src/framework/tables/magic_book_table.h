#pragma once

#include "framework/tables/table.h"
#include "protocol/magic_book_rows.h"

namespace corvanth {

// The magic books' table, as their window shows it and the practice server raises them.
struct MagicBookTable : DianjiSheets {
  static constexpr TableName kTable{"dianji_xiulian_auto"};
};

}  // namespace corvanth
