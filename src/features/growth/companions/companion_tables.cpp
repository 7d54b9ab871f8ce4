/*
 * Checks the rows of the companion tables after they are read. Each AfterRead chains its
 * conditions on a RowCheck and returns the outcome through Done; the rows themselves are not
 * changed.
 */
#include "features/growth/companions/companion_tables.h"

#include <algorithm>

#include "base/format.h"
#include "framework/tables/row_check.h"
#include "protocol/role_attributes.h"

namespace corvanth {
namespace {

constexpr int kWholePercent = 100;

// Attributes without a server name are passed over, so an empty column never matches one of them
// by accident.
bool IsAttributeName(std::string_view name) {
  return std::ranges::any_of(RoleAttrTypes(), [name](const RoleAttrType& type) {
    return !type.server_name.empty() && type.server_name == name;
  });
}

}  // namespace

Result<> CharmGhostOtherRow::AfterRead() const {
  // Equal bounds pass, which pins the value to a single number. The four food percentages are each
  // held to 0 to 100 on their own; no sum is checked.
  return RowCheck()
      .That(wuxingshuxing_min <= wuxingshuxing_max, "wuxingshuxing_min: above wuxingshuxing_max")
      .Range("food_percent_same", food_percent_same, 0, kWholePercent)
      .Range("food_percent_promote", food_percent_promote, 0, kWholePercent)
      .Range("food_percent_normal", food_percent_normal, 0, kWholePercent)
      .Range("food_percent_restraint", food_percent_restraint, 0, kWholePercent)
      .AtLeast("one_chou_need_gold", one_chou_need_gold, 0)
      .AtLeast("ten_chou_need_gold", ten_chou_need_gold, 0)
      .Done();
}

Result<> CharmGhostItemRow::AfterRead() const {
  return RowCheck()
      .AtLeast("virtual_id", virtual_id, 1)
      .AtLeast("real_id", real_id, 1)
      .AtLeast("stack_limit", stack_limit, 0)
      .Done();
}

Result<> LittlePetStarRow::AfterRead() const {
  RowCheck check;
  check.AtLeast("quality_type", quality_type, 0).Range("point_type", point_type, 0, kLastPointType);
  // The messages use the column numbering from 0, so a bad third pair is reported as min_2 above
  // max_2.
  for (int i = 0; i < kAttributes; ++i) {
    check.That(min[i] <= max[i], Format("min_%d: above max_%d", i, i));
  }
  return check.Done();
}

Result<> LingPoLevelRow::AfterRead() const {
  RowCheck check;
  check.AtLeast("index", index, 0).AtLeast("level", level, 1).AtLeast("max_exp", max_exp, 1);
  check.AtLeast("add_exp", add_exp, 0);
  // The pairs hold references to this row's strings, so nothing is copied. Each of the three must
  // name an attribute; a blank one fails the row.
  const std::pair<std::string_view, const std::string&> names[] = {
      {"attr_type1", attr_type1}, {"attr_type2", attr_type2}, {"attr_type3", attr_type3}};
  for (const auto& [column, name] : names) {
    check.That(IsAttributeName(name), Format("%s: \"%s\" is no attribute", column, name));
  }
  return check.Done();
}

Result<> LingPoShowRow::AfterRead() const {
  // Exactly one model must be set: pet 5 with monster 0 passes, while 0 with 0 and 5 with 3 both
  // fail.
  return RowCheck()
      .AtLeast("type", type, 0)
      .That((show_pet > 0) != (show_monster > 0), "show_pet: a card shows one pet or one monster")
      .That(scale > 0, "scale: not above 0")
      .Done();
}

// Level 0 is valid here, unlike in LingPoLevelRow, whose levels start at 1.
Result<> HunShouLevelRow::AfterRead() const {
  return RowCheck()
      .AtLeast("hunshou_color", hunshou_color, 0)
      .AtLeast("hunshou_level", hunshou_level, 0)
      .AtLeast("exp", exp, 0)
      .Done();
}

Result<> ExpHunShouRow::AfterRead() const {
  return RowCheck()
      .AtLeast("exp_hunshou_id", exp_hunshou_id, 1)
      .AtLeast("exp_hunshou_exp_val", exp_hunshou_exp_val, 0)
      .Done();
}

}  // namespace corvanth
