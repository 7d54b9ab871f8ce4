/*
 * Adds two tabs to the window named by GuideModuleName::Boss, each joining a tab index, a page
 * built over the shared BossData and a layout. The registrations are held in scope_, and data goes
 * in by reference, so it must outlive the pages.
 */
#include "features/bosses/pages/boss_home_pages.h"

#include "features/bosses/lobby/boss_lobby_tab.h"
#include "features/bosses/pages/drop_record_page.h"
#include "features/bosses/pages/personal_boss_page.h"
#include "framework/constants/guide_module_name.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {

BossHomePages::BossHomePages(BossData& data) {
  const std::string window(GuideModuleName::Boss);
  scope_ += TabRegistry::AddPage(
      window, BossLobbyTab(BossViewIndex::PersonalBoss, PageOf<PersonalBossPage>(std::ref(data)),
                           {{"boss_home_ui_cfg", "layout_personal_boss"}}));
  scope_ += TabRegistry::AddPage(
      window, BossLobbyTab(BossViewIndex::DropRecord, PageOf<DropRecordPage>(std::ref(data)),
                           {{"boss_home_ui_cfg", "layout_drop_record"}}));
}

}  // namespace corvanth
