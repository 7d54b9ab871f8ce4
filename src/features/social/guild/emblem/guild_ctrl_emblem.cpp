// The guild controller's emblem and fortune pages: the emblem tab, and the fortune page with the
// blessing page that opens from it.

#include "features/social/guild/emblem/guild_longhui_page.h"
#include "features/social/guild/fortune/guild_yunshi_page.h"
#include "features/social/guild/fortune/guild_zhufu_page.h"
#include "features/social/guild/guild_ctrl.h"
#include "features/social/guild/window/guild_view.h"
#include "features/social/guild/window/guild_view_index.h"
#include "framework/constants/guide_module_name.h"
#include "framework/scene_events.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "ui/windows/tour.h"

namespace corvanth {

// Puts three tabs and three tour stops in place and gathers their registrations in scope_. The
// pages are built through PageOf with std::ref, so they work on this controller's own GuildData
// and not on a copy; data_ therefore has to outlive them.
void GuildCtrl::RegisterEmblem() {
  const std::string window(GuideModuleName::Guild);
  scope_ += TabRegistry::AddPage(
      window, GuildView::Tab(GuildViewIndex::LH, PageOf<GuildLonghuiPage>(std::ref(data_)),
                             {{"guild_emblem_ui_cfg", "layout_longhui"}}, RemindId::guild_longhun));
  scope_ += TabRegistry::AddPage(
      window, GuildView::Tab(GuildViewIndex::YS, PageOf<GuildYunShiPage>(std::ref(data_)),
                             {{"guild_emblem_ui_cfg", "layout_yunshi"},
                              {"guild_emblem_ui_cfg", "layout_yunshi_left"},
                              {"guild_emblem_ui_cfg", "layout_yunshi_right"}},
                             RemindId::guild_yunshi));
  // The blessings open from the fortune page and show under its entry.
  TabSpec blessings = GuildView::Tab(GuildViewIndex::ZF, PageOf<GuildZhuFuPage>(std::ref(data_)),
                                     {{"guild_emblem_ui_cfg", "layout_zhufu"}});
  // Keeps the page out of the tab bar but still registered, so that it can be opened by its index,
  // as the tour stop below does. It has to be set before the spec is moved into AddPage.
  blessings.in_bar = false;
  scope_ += TabRegistry::AddPage(window, std::move(blessings));

  const auto close = [this] { Close(); };
  for (const auto& [name, tab] : {std::pair{"GuildLonghuiPage", GuildViewIndex::LH},
                                  std::pair{"GuildYunShiPage", GuildViewIndex::YS},
                                  std::pair{"GuildZhuFuPage", GuildViewIndex::ZF}}) {
    // The tab is captured by value because the stop runs after this loop has ended; the closing
    // handler is the same for all three.
    scope_ += Tour::Add(
        name, [this, tab] { Open(tab); }, 0, close);
  }
}

}  // namespace corvanth
