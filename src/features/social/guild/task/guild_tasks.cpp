/*
 * Links the server's weekly guild task record to the task model and the guild window. The
 * constructor registers the finish-all request, the mirrored record, the answer for remaining
 * tasks and the tab. The page asks the task model, which gets its number from TasksLeft here.
 */
#include "features/social/guild/task/guild_tasks.h"

#include <algorithm>
#include <string>

#include "features/social/guild/model/guild_data.h"
#include "features/social/guild/task/guild_task_page.h"
#include "features/social/guild/window/guild_view.h"
#include "features/social/guild/window/guild_view_index.h"
#include "framework/constants/guide_module_name.h"
#include "player/task/task_data.h"
#include "protocol/game_enum.h"

namespace corvanth {

GuildTasks::GuildTasks(GuildData& data) {
  RegisterProtocol<CSFinishAllGuildTask>();
  // The handler connected below holds a reference to data, so data must outlive that connection.
  scope_ += week_.Register();
  // The last hand-in of a week takes no task back, so the count redraws with the record itself.
  scope_ += week_.Connect([&data] { data.flush_wanted.Emit(GuildViewIndex::RW); });
  scope_ += TaskData::Instance().remain_times.Register(GameEnum::TASK_TYPE_MENG,
                                                       [this] { return TasksLeft(); });
  scope_ += TabRegistry::AddPage(std::string(GuideModuleName::Guild),
                                 GuildView::Tab(GuildViewIndex::RW, PageOf<GuildTaskPage>(),
                                                {{"guild_task_ui_cfg", "layout_guild_task"}}));
}

int GuildTasks::TasksLeft() const {
  // Clamped at zero: 3 commits leave 7, and a count of 12 gives 0 rather than -2.
  return std::max(0, COMMON_CONSTS::TASK_GUILD_WEEK_MAX_COUNT - week_->commit_times);
}

}  // namespace corvanth
