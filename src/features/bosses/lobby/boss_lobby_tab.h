#pragma once

#include <string_view>
#include <vector>

#include "features/bosses/lobby/boss_view_index.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

// How a boss kind's page plugs into the lobby:
//   scope_ += TabRegistry::AddPage(std::string(GuideModuleName::Boss),
//                                  BossLobbyTab(BossViewIndex::KFBoss, PageOf<KfBossPage>(), ...));
// The tab takes its words and its group from the lobby's wording (TabGrop, TabSub1 to TabSub3).
TabSpec BossLobbyTab(int index, PageFactory page, std::vector<LayoutEntry> layout,
                     std::string_view remind_id = {});

}  // namespace corvanth
