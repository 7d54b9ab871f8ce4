#pragma once

#include <vector>

#include "base/fields.h"
#include "framework/tables/row_check.h"
#include "framework/tables/table.h"

namespace corvanth {

// From which grid on opening one grid takes how many keys. The bag and the storage share the rows,
// each counting its grids from 0.
struct OpenCellCostRow {
  int min_extend_index = 0;
  int need_item_count = 0;
  FIELDS(min_extend_index, need_item_count)

  Result<> AfterRead() const {
    return RowCheck()
        .AtLeast("min_extend_index", min_extend_index, 0)
        .AtLeast("need_item_count", need_item_count, 0)
        .Done();
  }
};

struct OpenCellCostTable {
  static constexpr TableName kTable{"knapsack_auto"};
  std::vector<OpenCellCostRow> open_cell_cost;  // In rising min_extend_index.
  FIELDS(open_cell_cost)

  // The keys that opening that one grid takes: the last row that reaches it, 0 before the first.
  int CellOpenNeedCount(int grid) const {
    for (auto row = open_cell_cost.rbegin(); row != open_cell_cost.rend(); ++row) {
      if (row->min_extend_index <= grid) return row->need_item_count;
    }
    return 0;
  }
};

}  // namespace corvanth
