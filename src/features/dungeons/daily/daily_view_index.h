#pragma once

namespace corvanth {

// The tabs of the daily dungeon window, each its TabIndex value divided by 1000 (the window
// checks that they agree). The window builds the welfare page itself; the other pages plug in at
// their indexes. An index of 100 or more is a sub-page: tab × 100 + page.
namespace DailyViewIndex {
inline constexpr int RiChang = 1;
inline constexpr int PaTaFb = 2;
inline constexpr int WuShuang = 3;
inline constexpr int TeamFb = 4;
inline constexpr int Equip = 5;
inline constexpr int HighFb = 6;
inline constexpr int WaBao = 7;
inline constexpr int CatchGhost = 8;
inline constexpr int PetQuality = 9;
inline constexpr int Huan = 10;
inline constexpr int Tumo = 11;
inline constexpr int PetEquip = 12;
inline constexpr int JuQing = 13;

inline constexpr int kSubPageBase = 100;
// The entry of the tab bar that lights while a tab or one of its sub-pages shows.
constexpr int TabOfPage(int index) { return index >= kSubPageBase ? index / kSubPageBase : index; }

}  // namespace DailyViewIndex
}  // namespace corvanth
