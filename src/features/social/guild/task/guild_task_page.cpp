/*
 * Turns the remaining guild task count into the done-of-total label, and gives the tab two
 * buttons: follow the current task, or finish the rest for gold. Loading binds the clicks and two
 * change sources, which end in the same redraw as a window flush. That redraw asks the task model
 * afresh, so the page keeps no count of its own; its one piece of state is the confirmation
 * dialog.
 */
#include "features/social/guild/task/guild_task_page.h"

#include "base/format.h"
#include "features/social/guild/guild_api.h"
#include "features/social/guild/task/guild_tasks.h"
#include "framework/language.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/task_chain_tables.h"
#include "framework/tables/task_table.h"
#include "player/day_counter/day_counter_data.h"
#include "player/task/task_ctrl.h"
#include "player/task/task_data.h"
#include "protocol/game_enum.h"
#include "ui/controls/alert.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

const TaskConfig* ActiveGuildTask() {
  return TaskData::Instance().GetOneActiveTask(GameEnum::TASK_TYPE_MENG);
}

int TasksLeft() { return TaskData::Instance().GetTaskRemainTimes(GameEnum::TASK_TYPE_MENG); }

}  // namespace

// Both are defined here because the header only forward-declares Alert, and destroying the
// unique_ptr needs the complete type.
GuildTaskPage::GuildTaskPage() = default;
GuildTaskPage::~GuildTaskPage() = default;

void GuildTaskPage::InitTaskView() {
  confirm_.reset();
  Rich("rich_task_desc").Set(Lang("Guild", "TaskDesc"));
  OnClick("btn_open_task", [this] { OnClickGuildTaskHandler(); });
  OnClick("btn_task_finish", [this] { OnClickGuildTaskAutoHandler(); });
  OnFlushTaskView();
  UntilRelease() +=
      GlobalEventSystem::Bind(OtherEventType::DAY_COUNT_CHANGE, [this](int) { OnFlushTaskView(); });
  UntilRelease() += TaskData::Instance().NotifyDataChangeCallBack(
      [this](int task_id, int reason) { OnOneTaskDataChange(task_id, reason); });
}

void GuildTaskPage::DeleteTaskView() { confirm_.reset(); }

void GuildTaskPage::OnFlushTaskView() {
  const int most = COMMON_CONSTS::TASK_GUILD_WEEK_MAX_COUNT;
  // The model answers what is left, while the label shows what is done: 3 left of 10 reads "7/10".
  Text("lbl_task_times_tips").Set(Format("%d/%d", most - TasksLeft(), most));
}

// A task's progress changes nothing here; taking one or handing one in does.
void GuildTaskPage::OnOneTaskDataChange(int task_id, int reason) {
  if (reason == GameEnum::DATALIST_CHANGE_REASON_UPDATE) return;
  const TaskConfig* task = TaskData::Instance().GetTaskConfig(task_id);
  // An id without a config row is ignored, like a task of another type.
  if (task && task->task_type == GameEnum::TASK_TYPE_MENG) OnFlushTaskView();
}

void GuildTaskPage::OnClickGuildTaskHandler() {
  const TaskConfig* task = ActiveGuildTask();
  // With nothing to follow, the player gets a message and the guild window stays open.
  if (!task) return SysMsgCtrl::ErrorRemind(Lang("Task", "guild_task_complete"));
  TaskCtrl::OperateFollowTask(*task);
  guild::Close();
}

void GuildTaskPage::OnClickGuildTaskAutoHandler() {
  if (!ActiveGuildTask()) return SysMsgCtrl::ErrorRemind(Lang("Task", "guild_task_complete"));
  if (!confirm_) confirm_ = std::make_unique<Alert>();
  const int64_t price = ConfigManager::GetAutoConfig<TaskListTable>()->other.guild_task_gold;
  // The price is per task, so 4 left at a price of 5 asks for 20. The text is set anew on each
  // click because the dialog is reused and the count may have changed.
  confirm_->SetLableString(Lang("Guild", "AutoGuildTaskTip", TasksLeft() * price));
  confirm_->SetOkFunc([] { GuildTasks::SendFinishAllGuildTask(); });
  confirm_->Open();
}

}  // namespace corvanth
