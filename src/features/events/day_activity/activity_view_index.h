#pragma once

#include <optional>

#include "framework/resources/path_builders.h"

namespace corvanth {

// The pages of the daily activity window, each its TabIndex value divided by 1000 (the window
// checks that they agree). The seven tabs are 1 to 7, their places in the bar;
// the task and activity pages that open from them come after. An index of 100 or more is the
// detail of one cell of a group tab: tab × 100 + cell, cells from 0.
namespace ActivityViewIndex {
inline constexpr int Task = 1;
inline constexpr int Chaoswar = 2;
inline constexpr int XiuXian = 3;
inline constexpr int Zhuxie = 4;
inline constexpr int Camp = 5;
inline constexpr int Cross = 6;
inline constexpr int QunXianDou = 7;
inline constexpr int HuanTask = 8;
inline constexpr int DailyTask = 9;
inline constexpr int GuiTask = 10;
inline constexpr int HuSong = 11;
inline constexpr int HuiZhan = 12;
inline constexpr int Swim = 13;
inline constexpr int Siege = 14;
inline constexpr int Honorhalls = 15;
inline constexpr int KfPVP = 16;
inline constexpr int Xiongshou = 17;
inline constexpr int Statue = 18;
inline constexpr int ShuiJing = 19;
inline constexpr int kffarmhounting = 20;
// The daily group with the time to each activity's next start or end. No tab leads to it.
inline constexpr int DailyAct = 21;
// The picture page of the realm of illusions, with its four labelled places. No tab leads to it.
inline constexpr int HuanJing = 22;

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
