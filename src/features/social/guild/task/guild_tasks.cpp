#include "features/social/guild/task/guild_tasks.h"

#include <string>

#include "features/social/guild/task/guild_task_page.h"
#include "features/social/guild/window/guild_view.h"
#include "features/social/guild/window/guild_view_index.h"
#include "framework/constants/guide_module_name.h"

namespace corvanth {

GuildTasks::GuildTasks() {
  RegisterProtocol<CSFinishAllGuildTask>();
  scope_ += TabRegistry::AddPage(std::string(GuideModuleName::Guild),
                                 GuildView::Tab(GuildViewIndex::RW, PageOf<GuildTaskPage>(),
                                                {{"guild_task_ui_cfg", "layout_guild_task"}}));
}

}  // namespace corvanth
