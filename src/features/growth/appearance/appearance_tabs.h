#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/constants/tab_index.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

// The tabs of the appearance window, as the window numbers them.
namespace APPEARANCE_TAB_TYPE {
inline constexpr int MOUNT = TabIndex::TabOf(TabIndex::appearance_mount);
inline constexpr int LINGCHONG = TabIndex::TabOf(TabIndex::appearance_lingchong);
inline constexpr int PKMOUNT = TabIndex::TabOf(TabIndex::appearance_pkmount);
inline constexpr int LINGQI = TabIndex::TabOf(TabIndex::appearance_lingqi);
inline constexpr int LINGYI = TabIndex::TabOf(TabIndex::appearance_lingyi);
inline constexpr int BODY = TabIndex::TabOf(TabIndex::appearance_body);
inline constexpr int FOOT = TabIndex::TabOf(TabIndex::appearance_foot);
inline constexpr int GUANGHUAN = TabIndex::TabOf(TabIndex::appearance_guanghuan);
inline constexpr int CHENGHAO = TabIndex::TabOf(TabIndex::appearance_chenghao);
inline constexpr int FHTZ = TabIndex::TabOf(TabIndex::appearance_fashion_tz);
inline constexpr int WING = TabIndex::TabOf(TabIndex::appearance_wing);
inline constexpr int FABAO = TabIndex::TabOf(TabIndex::appearance_fabao);
inline constexpr int SHENBING = TabIndex::TabOf(TabIndex::appearance_shenbing);
inline constexpr int LINGGONG = TabIndex::TabOf(TabIndex::appearance_linggong);
}  // namespace APPEARANCE_TAB_TYPE

// How the window's tabs meet the growth lines and the red dots.
namespace AppearanceTabs {

// The five tabs that show a growth line's special images, in the bar's order.
inline constexpr int kImageTabs[] = {APPEARANCE_TAB_TYPE::MOUNT, APPEARANCE_TAB_TYPE::LINGCHONG,
                                     APPEARANCE_TAB_TYPE::PKMOUNT, APPEARANCE_TAB_TYPE::LINGQI,
                                     APPEARANCE_TAB_TYPE::LINGYI};

bool IsImageTab(int tab);
// The MOUTN_LINGCHONG_APPE_TYPE line of an image tab, and back; nothing for any other value.
std::optional<int> LineOfTab(int tab);
std::optional<int> TabOfLine(int line);
// The red dot of each of the fourteen tabs; empty for any other value.
std::string_view RemindIdOfTab(int tab);
std::optional<int> TabOfRemindId(std::string_view remind_id);

// The words of a group of the bar and of a tab in it.
std::string GroupLabel(int tab);
std::string TabLabel(int tab);

// A tab of the window, with its words and red dot: for the pages that other features plug in with
// TabRegistry::AddPage(GuideModuleName::Appearance, ...).
TabSpec Tab(int tab, PageFactory page, std::vector<LayoutEntry> config_tab);

}  // namespace AppearanceTabs

}  // namespace corvanth
