#pragma once

#include <optional>

#include "framework/constants/tab_index.h"
#include "framework/resources/path_builders.h"

namespace corvanth {

// The pages of the daily activity window. The seven tabs are 1 to 7, their places in the bar;
// the task and activity pages that open from them come after. An index of 100 or more is the
// detail of one cell of a group tab: tab × 100 + cell, cells from 0.
namespace ActivityViewIndex {
inline constexpr int Task = TabIndex::TabOf(TabIndex::dayact_task);
inline constexpr int Chaoswar = TabIndex::TabOf(TabIndex::dayact_chaoswar);
inline constexpr int XiuXian = TabIndex::TabOf(TabIndex::dayact_xiuxian);
inline constexpr int Zhuxie = TabIndex::TabOf(TabIndex::dayact_zhuxie);
inline constexpr int Camp = TabIndex::TabOf(TabIndex::dayact_camp);
inline constexpr int Cross = TabIndex::TabOf(TabIndex::dayact_cross);
inline constexpr int QunXianDou = TabIndex::TabOf(TabIndex::dayact_qxld);
inline constexpr int HuanTask = TabIndex::TabOf(TabIndex::dayact_huan);
inline constexpr int DailyTask = TabIndex::TabOf(TabIndex::dayact_renwu);
inline constexpr int GuiTask = TabIndex::TabOf(TabIndex::dayact_zhuagui);
inline constexpr int HuSong = TabIndex::TabOf(TabIndex::dayact_husong);
inline constexpr int HuiZhan = TabIndex::TabOf(TabIndex::dayact_huizhan);
inline constexpr int Swim = TabIndex::TabOf(TabIndex::dayact_swim);
inline constexpr int Siege = TabIndex::TabOf(TabIndex::dayact_siege_battle);
inline constexpr int Honorhalls = TabIndex::TabOf(TabIndex::dayact_honorhalls);
inline constexpr int KfPVP = TabIndex::TabOf(TabIndex::dayact_kfpvp);
inline constexpr int Xiongshou = TabIndex::TabOf(TabIndex::dayact_xiongshou);
inline constexpr int Statue = TabIndex::TabOf(TabIndex::dayact_guardstatue);
inline constexpr int ShuiJing = TabIndex::TabOf(TabIndex::dayact_kfsj);
inline constexpr int kffarmhounting = TabIndex::TabOf(TabIndex::dayact_kffarmhounting);

inline constexpr int kTabCount = QunXianDou;
inline constexpr int kDetailBase = 100;

constexpr bool IsDetail(int index) { return index >= kDetailBase; }
// The tab that lights in the bar while the page shows.
constexpr int TabOfPage(int index) { return IsDetail(index) ? index / kDetailBase : index; }
constexpr int DetailIndex(int tab, int cell) { return tab * kDetailBase + cell; }
// The activity whose row a page of its own shows; none for the tabs and the task pages.
std::optional<int> ActTypeOfPage(int index);

}  // namespace ActivityViewIndex

// The window's own pictures: an activity's by the `res` of its row.
inline constexpr UiFolder kDayActivityPictures{"day_activity"};

}  // namespace corvanth
