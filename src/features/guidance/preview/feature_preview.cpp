/*
 * Decides which row of the notice table the HUD's card shows, and tells the card when that
 * changes. Level changes, the first completed task list and reward claims choose a row by level,
 * while a task handed in can put up its own row directly. Both ways end in UpdateNoticeView, which
 * keeps the row in shown_ and emits changed. The same table also serves the level-up prompt and
 * the tour.
 */
#include "features/guidance/preview/feature_preview.h"

#include <algorithm>
#include <array>

#include "base/maths.h"
#include "features/guidance/preview/notice_desc_view.h"
#include "features/guidance/preview/notice_view.h"
#include "features/guidance/tasks/task_windows.h"
#include "features/hud/hud.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "player/task/task_data.h"
#include "protocol/game_enum.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

constexpr int kTourLevelsAhead = 5;

// Turns a lookup's result into a prompt: an unknown id stays empty, and a level that the row
// leaves out becomes 0.
std::optional<LevelupPrompt> PromptOf(const NoticeRow* row) {
  if (!row) return std::nullopt;
  return LevelupPrompt{.is_reward = row->notice_type == NoticeType::GetReward,
                       .start_level = row->start_level.value_or(0),
                       .end_level = row->end_level.value_or(0),
                       .notice = row->notice,
                       .num_meaning = row->num_meaning,
                       .num = row->num,
                       .icon = row->icon};
}

}  // namespace

FeaturePreview::FeaturePreview() : notice_desc_view_(std::make_unique<NoticeDescView>()) {
  card_atlases_.Load(std::array<std::string, 2>{"res/xui/notice.png", "res/xui/bizuo.png"});
  FollowRole();
  scope_ += Hud::AddPart<NoticeView>({.slot = HudSlot::kPreview});
  scope_ += Hud::AddPart<ContactGroupLine>({.slot = HudSlot::kScreen});
  scope_ += TaskWindows::Instance().preview_row.Provide(
      [this](int id) { return PromptOf(FindBy(table_->notice_list, &NoticeRow::id, id)); });
  scope_ += Tour::Add(*notice_desc_view_, [this] {
    if (!table_->notice_list.empty()) OpenDescription(TourRow());
  });
}

// Defined here, where NoticeDescView is a complete type, as the unique_ptr needs in order to
// delete it.
FeaturePreview::~FeaturePreview() = default;

void FeaturePreview::FollowRole() {
  scope_ += RoleData::Instance().NotifyAttrChange(&RoleVo::level, [this] { Flush(); });
  TaskData& tasks = TaskData::Instance();
  scope_ += tasks.NotifyListChangeCallBack([this](TaskListChangeReason reason) {
    if (reason != TASK_LIST_CHANGE_REASON_COMPLETED) return;
    // Only the first completed list chooses a row. Later ones are skipped, so they don't replace a
    // row that a task has put up.
    if (!std::exchange(all_notice_checked_, true)) Flush();
  });
  scope_ += tasks.NotifyDataChangeCallBack([this](int task_id, int reason) {
    if (reason == GameEnum::DATALIST_CHANGE_REASON_REMOVE) OnTaskCommitted(task_id);
  });
}

// Returns the first row in table order that applies, so order decides between overlapping rows. A
// feature from 10 to 15 shows at levels 10 to 14; one without an end level never shows by level,
// since the end counts as 0. A reward shows from its start level for as long as its claim is
// waiting. The pointer leads into the table.
const NoticeRow* FeaturePreview::GetNoticeCfgItem() const {
  const int level = RoleData::Vo().level;
  for (const NoticeRow& row : table_->notice_list) {
    const int start_level = row.start_level.value_or(0);
    if (level < start_level) continue;
    const bool is_reward = row.notice_type == NoticeType::GetReward;
    if (is_reward ? is_level_reward_waiting(start_level) : level < row.end_level.value_or(0)) {
      return &row;
    }
  }
  return nullptr;
}

// The row that the card shows now, else the next that it will show. A role that has outgrown
// every row (the veteran) is never offered one: for it the last row stands a few levels ahead, as
// the card would offer it, so that the count of levels to go reads as a player meets it.
NoticeRow FeaturePreview::TourRow() const {
  if (const NoticeRow* row = GetNoticeCfgItem()) return *row;
  const int level = RoleData::Vo().level;
  const auto& rows = table_->notice_list;
  // Takes the first later feature in table order, not the one with the nearest level.
  const auto ahead = std::ranges::find_if(rows, [level](const NoticeRow& row) {
    return row.notice_type == NoticeType::Feature && row.start_level.value_or(0) > level;
  });
  if (ahead != rows.end()) return *ahead;
  // A copy is changed, never the table. The list must not be empty, which the tour's callback
  // checks first. At level 100 the row starts at 100 and opens at 105.
  NoticeRow row = rows.back();
  row.start_level = level;
  row.end_level = row.open_level = level + kTourLevelsAhead;
  row.notice1 = Lang("Notice", "OpensAtLevel", row.open_level);
  return row;
}

// Shows the row that names this task without looking at the role's level. It stays until another
// task's row or the next Flush replaces it; a task that no row names changes nothing.
void FeaturePreview::OnTaskCommitted(int task_id) {
  const NoticeRow* row = FindBy(table_->notice_list, &NoticeRow::start_commitask, task_id);
  if (row) UpdateNoticeView(row);
}

void FeaturePreview::UpdateNoticeView(const NoticeRow* row) {
  // Rows are compared by address, so choosing the same row again emits nothing. The new row is
  // stored before the signal, because listeners read it through ShownRow.
  if (std::exchange(shown_, row) != row) changed.Emit();
}

void FeaturePreview::OpenDescription(const NoticeRow& row) {
  notice_desc_view_->SetFunNoticeData(row);
}

}  // namespace corvanth
