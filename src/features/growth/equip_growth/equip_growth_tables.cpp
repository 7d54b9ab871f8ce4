/*
 * Checks the numbers in rows read from the growth tables. Each AfterRead chains its tests on a
 * RowCheck, naming the column each one concerns, and returns the outcome of Done.
 */
#include "features/growth/equip_growth/equip_growth_tables.h"

#include "framework/tables/row_check.h"

namespace corvanth {

Result<> SuitEquipRow::AfterRead() const {
  return RowCheck().AtLeast("same_order_num", same_order_num, 1).Done();
}

Result<> MagicEquipRow::AfterRead() const {
  return RowCheck().Range("type", type, 0, kLastType).Done();
}

Result<> MagicStoneRow::AfterRead() const { return RowCheck().AtLeast("index", index, 0).Done(); }

// The upper bound is borrowed from MagicEquipRow, so level rows and piece rows accept the same
// types; a change to kLastType moves both.
Result<> MagicLevelRow::AfterRead() const {
  return RowCheck()
      .Range("type", type, 0, MagicEquipRow::kLastType)
      .AtLeast("level", level, 1)
      .AtLeast("upgrade_need_item_num", upgrade_need_item_num, 0)
      .Done();
}

Result<> EquipRecommendRow::AfterRead() const {
  return RowCheck()
      .Range("prof", prof, 1, kLastProf)
      .Range("zhuanzhi_level", zhuanzhi_level, 0, kLastZhuanzhiLevel)
      .Done();
}

Result<> LifeSkillProficiencyRow::AfterRead() const {
  return RowCheck().AtLeast("level", level, 1).AtLeast("shuliandu", shuliandu, 0).Done();
}

// The sum alone is not enough: weights 10 and -3 add up to 7, so each weight is also held at 0 or
// more.
Result<> LifeSkillRecipeRow::AfterRead() const {
  return RowCheck()
      .AtLeast("need_huoli", need_huoli, 0)
      .AtLeast("green_weight", green_weight, 0)
      .AtLeast("blue_weight", blue_weight, 0)
      .AtLeast("purple_weight", purple_weight, 0)
      .AtLeast("orange_weight", orange_weight, 0)
      .That(green_weight + blue_weight + purple_weight + orange_weight > 0,
            "green_weight: no quality has a weight")
      .Done();
}

}  // namespace corvanth
