/*
 * Checks the rows of the image promotion and footprint tables against lower bounds. Kinds,
 * footprint indexes and the checked attributes may be 0, while ids, footprint items and highest
 * grades start at 1.
 */
#include "features/growth/appearance/look_attr_tables.h"

#include "framework/tables/row_check.h"

namespace corvanth {

Result<> ImageTypeRow::AfterRead() const {
  return RowCheck().AtLeast("image_type", image_type, 0).AtLeast("max_grade", max_grade, 1).Done();
}

Result<> ImageAttrRow::AfterRead() const {
  return RowCheck()
      .AtLeast("id", id, 1)
      .AtLeast("gongji", gongji, 0)
      .AtLeast("fangyu", fangyu, 0)
      .AtLeast("maxhp", maxhp, 0)
      .Done();
}

Result<> FootprintRow::AfterRead() const {
  return RowCheck().AtLeast("index", index, 0).AtLeast("item", item, 1).Done();
}

}  // namespace corvanth
