#include "framework/tables/achievement_table.h"

#include "framework/tables/row_check.h"

namespace corvanth {

namespace {
constexpr int kMostRewards = 2;
}  // namespace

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

}  // namespace corvanth
