/*
 * Copies one period's tiers by scanning in sheet order, so rows must rise by opengame_day.
 */
#include "framework/tables/recharge_gift_table.h"

#include <algorithm>

namespace corvanth {

std::vector<RechargeGiftRow> RowsOfPeriod(const std::vector<RechargeGiftRow>& sheet, int open_day) {
  std::vector<RechargeGiftRow> rows;
  const auto first = std::ranges::find_if(
      sheet, [open_day](const RechargeGiftRow& row) { return row.opengame_day >= open_day; });
  // Days 3, 3, 7 at open_day 4 yield the last row; at 8, the end test keeps first unread.
  for (auto row = first; row != sheet.end() && row->opengame_day == first->opengame_day; ++row) {
    rows.push_back(*row);
  }
  return rows;
}

}  // namespace corvanth
