#pragma once

#include "framework/constants/tab_index.h"

namespace corvanth {

// The tabs of the daily dungeon window, each its TabIndex value divided by 1000. The window
// builds the welfare page itself; the other pages plug in at their indexes. An index of 100 or
// more is a sub-page: tab × 100 + page.
namespace DailyViewIndex {
inline constexpr int RiChang = TabIndex::TabOf(TabIndex::daily_richang);
inline constexpr int PaTaFb = TabIndex::TabOf(TabIndex::daily_pata_fb);
inline constexpr int WuShuang = TabIndex::TabOf(TabIndex::daily_wushuang);
inline constexpr int TeamFb = TabIndex::TabOf(TabIndex::daily_team_fb);
inline constexpr int Equip = TabIndex::TabOf(TabIndex::daily_equip_fb);
inline constexpr int HighFb = TabIndex::TabOf(TabIndex::daily_high_fb);
inline constexpr int WaBao = TabIndex::TabOf(TabIndex::daily_wabao);
inline constexpr int CatchGhost = TabIndex::TabOf(TabIndex::daily_catch_ghost);
inline constexpr int PetQuality = TabIndex::TabOf(TabIndex::daily_pet_quality);
inline constexpr int Huan = TabIndex::TabOf(TabIndex::daily_huan);
inline constexpr int Tumo = TabIndex::TabOf(TabIndex::daily_tumo);
inline constexpr int PetEquip = TabIndex::TabOf(TabIndex::daily_pet_equip);
inline constexpr int JuQing = TabIndex::TabOf(TabIndex::daily_juqing);

inline constexpr int kSubPageBase = 100;
// The entry of the tab bar that lights while a tab or one of its sub-pages shows.
constexpr int TabOfPage(int index) { return index >= kSubPageBase ? index / kSubPageBase : index; }

}  // namespace DailyViewIndex
}  // namespace corvanth
