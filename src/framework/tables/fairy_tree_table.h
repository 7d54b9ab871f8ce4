#pragma once

#include "framework/tables/table.h"
#include "protocol/fairy_tree.h"

namespace corvanth {

// The fairy tree's table, as its window shows it and the practice server grows it.
struct FairyTreeTable : FairyTreeSheets {
  static constexpr TableName kTable{"fairy_tree_auto"};
};

}  // namespace corvanth
