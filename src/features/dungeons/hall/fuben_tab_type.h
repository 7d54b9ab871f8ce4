#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/constants/tab_index.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

// The dungeon hall's tabs, by which the hall is opened on a kind and a result returns to it.
namespace FUBEN_TAB_TYPE {
inline constexpr int TXG = TabIndex::TabOf(TabIndex::fubenpanel_welkin);
inline constexpr int TB = TabIndex::TabOf(TabIndex::fubenpanel_copper);
inline constexpr int CW = TabIndex::TabOf(TabIndex::fubenpanel_pet);
inline constexpr int TF = TabIndex::TabOf(TabIndex::fubenpanel_tafang);
inline constexpr int FM = TabIndex::TabOf(TabIndex::fubenpanel_fightmount);
inline constexpr int DJ = TabIndex::TabOf(TabIndex::fubenpanel_exp);
inline constexpr int DZ = TabIndex::TabOf(TabIndex::fubenpanel_equip);
inline constexpr int DZH = TabIndex::TabOf(TabIndex::fubenpanel_equip_high);
inline constexpr int ZST = TabIndex::TabOf(TabIndex::fubenpanel_zhushen_ta);
}  // namespace FUBEN_TAB_TYPE

// How a dungeon kind's page plugs into the hall:
//   scope_ += TabRegistry::AddPage(std::string(GuideModuleName::FuBenPanel),
//                                  FuBenPanelTab(FUBEN_TAB_TYPE::TXG, PageOf<TowerPage>(), ...));
// The tab takes its words and its group from the hall's wording.
TabSpec FuBenPanelTab(int index, PageFactory page, std::vector<LayoutEntry> layout,
                      std::string_view remind_id);

}  // namespace corvanth
