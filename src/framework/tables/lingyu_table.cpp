/*
 * Checks a star row once read: colour 0 to 5, level 1 to 10, material count not negative.
 */
#include "framework/tables/lingyu_table.h"

#include "framework/tables/row_check.h"

namespace corvanth {

Result<> LingYuStarRow::AfterRead() const {
  return RowCheck()
      .Range("color", color, 0, kColors - 1)
      .Range("level", level, 1, kStars)
      .AtLeast("stuff_count", stuff_count, 0)
      .Done();
}

}  // namespace corvanth
