#pragma once

#include <array>

#include "framework/constants/tab_index.h"

namespace corvanth {

// The guild window's tabs by their keys. Each is the window's own number of a shared tab index.
namespace GuildViewIndex {
inline constexpr int XX = TabIndex::TabOf(TabIndex::guild_info);          // Information.
inline constexpr int LS = TabIndex::TabOf(TabIndex::guild_history);       // History.
inline constexpr int DY = TabIndex::TabOf(TabIndex::guild_member);        // Members.
inline constexpr int XM = TabIndex::TabOf(TabIndex::guild_guildlist);     // Guild list.
inline constexpr int HB = TabIndex::TabOf(TabIndex::guild_redpacket);     // Red packets.
inline constexpr int JS = TabIndex::TabOf(TabIndex::guild_build);         // Building.
inline constexpr int JX = TabIndex::TabOf(TabIndex::guild_juanxian);      // Donation.
inline constexpr int CK = TabIndex::TabOf(TabIndex::guild_cangku);        // Warehouse.
inline constexpr int MJ = TabIndex::TabOf(TabIndex::guild_mijing);        // Secret realm.
inline constexpr int RW = TabIndex::TabOf(TabIndex::guild_task);          // Guild tasks.
inline constexpr int WAR = TabIndex::TabOf(TabIndex::guild_War);          // Guild war.
inline constexpr int LH = TabIndex::TabOf(TabIndex::guild_longhui);       // Emblem.
inline constexpr int LK = TabIndex::TabOf(TabIndex::liekun);              // Cross hunting ground.
inline constexpr int DH = TabIndex::TabOf(TabIndex::guild_exchange);      // Exchange.
inline constexpr int FL = TabIndex::TabOf(TabIndex::guild_fuli);          // Territory welfare.
inline constexpr int LL = TabIndex::TabOf(TabIndex::guild_lingyu);        // Territory stars.
inline constexpr int BONFIRE = TabIndex::TabOf(TabIndex::guild_bonfire);  // Bonfire.
inline constexpr int BOSS = TabIndex::TabOf(TabIndex::guild_boss);        // Bosses.
inline constexpr int YS = TabIndex::TabOf(TabIndex::guild_yunshi);        // Fortune.
inline constexpr int ZF = TabIndex::TabOf(TabIndex::guild_zhufu);         // Blessings.

// Pages with no entry in the bar, which their routes open.
inline constexpr int SIEGE = TabIndex::TabOf(TabIndex::guild_gongcheng);
inline constexpr int TERRITORY = TabIndex::TabOf(TabIndex::guild_lingdi_battle);

// Every page the window can have; the pages of most of them plug in from their own features.
inline constexpr std::array<int, 20> kAll = {XX,  LS, DY, XM, HB, JS, JX,      CK,   MJ, RW,
                                             WAR, LH, LK, DH, FL, LL, BONFIRE, BOSS, YS, ZF};
// The bar holds thirteen tabs, information to hunting ground, and a member sees twelve of them
// (the building tab never shows). These pages have no entry there: their routes and the tour
// open them, and their red dots light nothing on the bar.
inline constexpr std::array<int, 7> kOffTheBar = {DH, FL, LL, BONFIRE, BOSS, YS, ZF};
// The pages without an entry in the bar that only members see.
inline constexpr std::array<int, 2> kHidden = {SIEGE, TERRITORY};
}  // namespace GuildViewIndex

}  // namespace corvanth
