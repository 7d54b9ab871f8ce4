/*
 * Registers one page type under two lobby tabs and answers which tab the lobby shows.
 */
#include "features/bosses/lobby/boss_cross_pages.h"

#include "features/bosses/boss_ctrl.h"
#include "features/bosses/lobby/boss_lobby.h"
#include "features/bosses/lobby/boss_lobby_tab.h"
#include "features/bosses/lobby/boss_view.h"
#include "features/bosses/lobby/kf_boss_page.h"
#include "framework/constants/guide_module_name.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {

BossCrossPages::BossCrossPages(BossData& data, BossView& lobby) {
  const std::string window(GuideModuleName::Boss);
  for (const int tab : {BossViewIndex::KFBoss, BossViewIndex::SGBOSS}) {
    // Adding to scope_ ties each registration to this object's life. The page gets the lobby and
    // data by reference, so both must outlive it.
    scope_ += TabRegistry::AddPage(
        window, BossLobbyTab(tab, PageOf<KfBossPage>(std::ref(lobby), std::ref(data)),
                             {{"boss_cross_ui_cfg", "layout_kf_boss_page"}}));
  }
}

int BossCtrl::GetBossViewShowIndex() const { return lobby_->View().GetShowIndex(); }

}  // namespace corvanth
