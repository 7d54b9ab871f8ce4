/*
 * Builds two lists of advice for the player: capability categories with their grades, and helper
 * rows for a tab. Nothing is cached; each call combines the configuration table with the current
 * state of role, tasks, reminders, activities and unlocked functions. Entries whose button would
 * lead nowhere in this client are filtered out before an item is made.
 */
#include "features/guidance/want/want_data.h"

#include "base/maths.h"
#include "base/text.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "player/activity/activity_data.h"
#include "player/remind/remind.h"
#include "player/role/role_data.h"
#include "player/task/task_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/game_enum.h"

namespace corvanth {
namespace {

constexpr double kGradeThresholds[] = {0.2, 0.6, 0.9};

bool IsActivityOpen(int activity_type) {
  // Without an ActivityData instance, every activity counts as closed.
  const ActivityData* activity = ActivityData::TryInstance();
  return activity != nullptr && activity->GetActivityIsOpen(activity_type);
}

bool HasRoute(std::string_view route_text) {
  // Only the module name decides; the route's parameters are not looked at.
  return FunOpen::Instance().HasRoute(Route::Parse(route_text).module_name);
}

// Every row of a tab is meant to be listed. A row whose button would lead to a window or a task
// that this client does not have is left out instead, so that no "Go" does nothing when tapped.
bool LeadsAnywhere(const WantHelperRow& row) {
  // A row with a task type is judged by that task alone, whatever its `execute` says, so this test
  // has to come first.
  if (const auto type = row.TaskType()) return TaskData::Instance().remain_times.Find(*type);
  if (row.StartsHunting()) return true;
  if (row.execute == WantExecute::kOpenActivity) return HasRoute(GuideModuleName::CommonActivity);
  return row.execute != WantExecute::kOpenView || HasRoute(row.param_1);
}

bool IsUnavailableNow(std::string_view remind_id) {
  // Three reminders have a condition of their own, each asked in a different way; any other id
  // counts as available.
  const FunOpen& functions = FunOpen::Instance();
  if (remind_id == RemindId::act_husong) return !TaskData::Instance().GetIsCanAcceptHusongTask();
  if (remind_id == RemindId::act_dati) return !functions.GetFunIsOpenedByTabName("daily_activity");
  return remind_id == RemindId::daily_task &&
         !functions.GetFunIsOpenedByMouduleName(GuideModuleName::DayActivity);
}

}  // namespace

std::optional<int> WantHelperRow::TaskType() const {
  if (remind_id == RemindId::act_husong) return GameEnum::TASK_TYPE_HU;
  if (remind_id == RemindId::daily_task) return GameEnum::TASK_TYPE_RI;
  if (remind_id == RemindId::act_guild_task) return GameEnum::TASK_TYPE_MENG;
  return std::nullopt;
}

std::optional<int> WantCapabilityItem::Grade() const {
  // No highest value means no grade, and avoids a division by zero.
  if (highest_cap == 0) return std::nullopt;
  const double ratio = static_cast<double>(current) / static_cast<double>(highest_cap);
  const auto is_passed = [ratio](double threshold) { return ratio > threshold; };
  // Grades run from 1 to 4, and a threshold must be exceeded: 700 of 1000 gives 0.7, which passes
  // 0.2 and 0.6, so grade 3. Exactly 0.2 is still grade 1.
  return 1 + static_cast<int>(std::ranges::count_if(kGradeThresholds, is_passed));
}

std::vector<WantCapabilityItem> WantData::CapabilityItems() const {
  std::vector<WantCapabilityItem> items;
  // Categories must be numbered from 1 without a gap, since the first missing number ends the
  // list: with 1, 2 and 4 in the table, 4 is never reached. The first row of a category supplies
  // its icon and its route.
  for (int category = 1;; ++category) {
    const auto* first = FindBy(table_->capability_cal, &CapabilityCalRow::module, category);
    if (!first) return items;
    // As with the helper rows, a category whose "Raise" would lead nowhere is not listed.
    if (first->open_param.empty() || HasRoute(first->open_param)) {
      items.push_back(CapabilityItemOf(*first));
    }
  }
}

WantCapabilityItem WantData::CapabilityItemOf(const CapabilityCalRow& first) const {
  WantCapabilityItem item{first.icon_id, first.open_param};
  // A category may add up several capabilities: "1#3" sums types 1 and 3.
  for (const int type : SplitInts(first.cap_type, "#")) {
    item.current += RoleData::Instance().GetCapabilityByType(static_cast<CapabilityType>(type));
  }
  const int level = RoleData::Vo().level;
  for (const CapabilityCalRow& band : table_->capability_cal) {
    // Both ends of a level band are included, and the first band that fits wins. If none fits, the
    // suggested and highest values stay as the item was created.
    if (band.module != first.module || level < band.min_level || level > band.max_level) continue;
    item.suggest_cap = band.suggest_cap;
    item.highest_cap = band.highest_cap;
    break;
  }
  return item;
}

std::vector<WantHelperItem> WantData::HelperItems(WantTab tab) const {
  std::vector<WantHelperItem> items;
  for (const WantHelperRow& row : table_->helper_list) {
    if (row.type == tab && LeadsAnywhere(row)) items.push_back(HelperItemOf(row));
  }
  // Highest priority first. The sort is stable, so rows of equal priority keep the table's order.
  std::ranges::stable_sort(items, std::greater(), &WantHelperItem::priority);
  return items;
}

WantHelperItem WantData::HelperItemOf(const WantHelperRow& row) const {
  // A row whose function is still locked is listed, but carries nothing beyond the row itself.
  if (!FunOpen::Instance().GetFunIsOpenedByTabName(row.module)) return {row};
  const bool is_guild_task = row.remind_id == RemindId::act_guild_task;
  // The guild task takes its count from TaskData and is always counted; other rows count only if a
  // reminder exists for them. An uncounted row is never finished, even though its count may be 0.
  const bool is_counted = is_guild_task || Remind::Instance().GetRemindVo(row.remind_id);
  const int count = is_guild_task
                        ? TaskData::Instance().GetTaskRemainTimes(GameEnum::TASK_TYPE_MENG)
                        : Remind::Instance().GetRemidNum(row.remind_id);
  WantHelperItem item{.row = row,
                      .condiction = row.condiction,
                      .count = count,
                      .priority = count > 0 ? WantHelperItem::kToDo : WantHelperItem::kNothingToDo,
                      .is_finished = is_counted && count < 1};
  // Only a row without a condition text of its own is marked as running. It then moves up to kToDo
  // even at count 0, except for the guild task, whose remaining times decide.
  if (row.execute == WantExecute::kOpenActivity && row.condiction.empty() &&
      IsActivityOpen(ParseInt(row.param_1).value_or(0))) {
    item.condiction = Lang("Activity", "KaiQiZhong");
    if (!is_guild_task) item.priority = WantHelperItem::kToDo;
  }
  // Builds the item anew, so the condition text, priority and finished mark set above are lost and
  // only the row and count remain. It must follow the activity step, which could otherwise raise
  // the row again.
  if (IsUnavailableNow(row.remind_id)) item = {.row = row, .count = count};
  // Comes last so that it overrides a kToDo given by a running activity.
  if (!is_counted) item.priority = WantHelperItem::kNothingToCount;
  return item;
}

}  // namespace corvanth
