// The row checks of the achievement folder's tables: achievements, medals and the card collection,
// in one unit so that the table reader reaches no further.
#include "framework/tables/achievement_table.h"

#include "framework/tables/heshen_luoshu_table.h"
#include "framework/tables/medal_table.h"
#include "framework/tables/row_check.h"

namespace corvanth {

namespace {
// The check's message spells this number out as "two", so change both together.
constexpr int kMostRewards = 2;
}  // namespace

// Sees one row alone, so it cannot tell whether ids ascend or repeat across the sheet. Zero passes
// for progress_show, where it means no progress, but not for the two sort numbers, which count
// from 1.
Result<> AchieveInfoRow::AfterRead() const {
  return RowCheck()
      .AtLeast("id", id, 0)
      .AtLeast("type_sort", type_sort, 1)
      .AtLeast("client_sort", client_sort, 1)
      .AtLeast("progress_show", progress_show, 0)
      .AtLeast("param1", param1, 0)
      .That(reward_item.size() <= kMostRewards, "at most two rewards")
      .Done();
}

Result<> MedalStageRow::AfterRead() const {
  return RowCheck()
      .AtLeast("total_level", total_level, 0)
      .AtLeast("quality_grade", quality_grade, 0)
      .Done();
}

Result<> MedalLevelRow::AfterRead() const {
  return RowCheck()
      .AtLeast("medal_type", medal_type, 0)
      .AtLeast("level", level, 0)
      .AtLeast("stuff_num", stuff_num, 0)
      .Done();
}

// Slots count from 0, so an index equal to kSlots is already refused. The star range begins at
// kNotActive, which lets a row describe a slot that is not yet active.
Result<> HeShenStarRow::AfterRead() const {
  return RowCheck()
      .Range("index", index, 0, HeShenLuoShuLimits::kSlots - 1)
      .Range("star_level", star_level, HeShenLuoShuLimits::kNotActive, HeShenLuoShuLimits::kTopStar)
      .AtLeast("consume_jinghua", consume_jinghua, 0)
      .Done();
}

// Levels start at 1 here, whereas a medal's level may be 0.
Result<> HeShenUpgradeRow::AfterRead() const {
  return RowCheck()
      .Range("level", level, 1, HeShenLuoShuLimits::kMaxLevel)
      .AtLeast("exp", exp, 0)
      .Done();
}

}  // namespace corvanth
