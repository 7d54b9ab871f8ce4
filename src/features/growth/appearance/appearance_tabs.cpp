/*
 * Links the appearance window's tab numbers to growth lines, red-dot ids and words. One constant
 * table holds the links, and the lookups in both directions scan it, so they cannot disagree. The
 * words are found from the tab number itself instead. Tab joins all of this into the spec of one
 * tab.
 */
#include "features/growth/appearance/appearance_tabs.h"

#include <array>

#include "base/format.h"
#include "framework/language.h"
#include "player/remind/remind_id.h"
#include "protocol/mount_lines.h"

namespace corvanth {
namespace {

namespace Tab = APPEARANCE_TAB_TYPE;
namespace Line = MOUTN_LINGCHONG_APPE_TYPE;

// Tab numbers are group * 10 + place.
constexpr int kTabsPerGroup = 10;

// line stays empty for a tab without a growth line, and IsImageTab tests just that.
struct TabRow {
  int tab = 0;
  std::string_view remind_id;
  std::optional<int> line = {};
};

// The scans stop at the first match, so a tab, a line or a red-dot id may stand in one row only. A
// tab listed in kImageTabs needs its line here.
constexpr std::array kTabRows{
    TabRow{Tab::MOUNT, RemindId::appearance_mount, Line::MOUNT},
    TabRow{Tab::LINGCHONG, RemindId::appearance_lingchong, Line::LINGCHONG},
    TabRow{Tab::PKMOUNT, RemindId::appearance_pkmount, Line::PKMOUNT},
    TabRow{Tab::LINGQI, RemindId::appearance_lingqi, Line::LINGQI},
    TabRow{Tab::LINGYI, RemindId::appearance_lingyi, Line::LINGYI},
    TabRow{Tab::BODY, RemindId::appearance_body},
    TabRow{Tab::FOOT, RemindId::appearance_foot},
    TabRow{Tab::GUANGHUAN, RemindId::appearance_guanghuan},
    TabRow{Tab::CHENGHAO, RemindId::appearance_chenghao},
    TabRow{Tab::FHTZ, RemindId::appearance_fashion_tz},
    TabRow{Tab::WING, RemindId::appearance_wing},
    TabRow{Tab::FABAO, RemindId::appearance_fabao},
    TabRow{Tab::SHENBING, RemindId::appearance_shenbing},
    TabRow{Tab::LINGGONG, RemindId::appearance_linggong},
};

// The pointer leads into the constant table and stays valid; it is null for an unknown tab.
const TabRow* RowOfTab(int tab) {
  for (const TabRow& row : kTabRows) {
    if (row.tab == tab) return &row;
  }
  return nullptr;
}

}  // namespace

bool AppearanceTabs::IsImageTab(int tab) { return LineOfTab(tab).has_value(); }

std::optional<int> AppearanceTabs::LineOfTab(int tab) {
  const TabRow* row = RowOfTab(tab);
  return row ? row->line : std::nullopt;
}

std::optional<int> AppearanceTabs::TabOfLine(int line) {
  for (const TabRow& row : kTabRows) {
    // A row without a line matches no number, since an empty optional never equals an int.
    if (row.line == line) return row.tab;
  }
  return std::nullopt;
}

std::string_view AppearanceTabs::RemindIdOfTab(int tab) {
  const TabRow* row = RowOfTab(tab);
  return row ? row->remind_id : std::string_view{};
}

std::optional<int> AppearanceTabs::TabOfRemindId(std::string_view remind_id) {
  for (const TabRow& row : kTabRows) {
    if (row.remind_id == remind_id) return row.tab;
  }
  return std::nullopt;
}

std::string AppearanceTabs::GroupLabel(int tab) {
  // Integer division drops the place: tab 23 belongs to group 2.
  return LangAt("Appearance", "TabGrop", tab / kTabsPerGroup);
}

std::string AppearanceTabs::TabLabel(int tab) {
  // The list is chosen by group but indexed by the whole number: tab 23 is looked up in TabSub2
  // under 23, not under 3.
  return LangAt("Appearance", Format("TabSub%d", tab / kTabsPerGroup), tab);
}

// An unknown tab still gives a spec, with an empty red-dot id.
TabSpec AppearanceTabs::Tab(int tab, PageFactory page, std::vector<LayoutEntry> config_tab) {
  return {.index = tab,
          .label = TabLabel(tab),
          .group = GroupLabel(tab),
          .page = std::move(page),
          .config_tab = std::move(config_tab),
          .remind_id = std::string(RemindIdOfTab(tab))};
}

}  // namespace corvanth
