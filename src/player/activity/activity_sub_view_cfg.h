#pragma once

// The view types of client activity rows: the number by which a row names its page class in
// OperatorEvents::pages. A page family takes the next free number here and registers its class
// from its own folder.
namespace corvanth::ActivitySubViewCfg {

inline constexpr int ACT_PURCHASE_LIST = 1;       // The discount sale's goods.
inline constexpr int ACT_COLLECT_ITEMS = 2;       // Collect a set of items, exchange it.
inline constexpr int ACT_EQUIP_EXCHANGE = 3;      // Hand equipment in for rewards.
inline constexpr int ACT_EQUIP_JIFEN = 4;         // Equipment points: two tiers by level.
inline constexpr int ACT_EQUIP_GIFT = 5;          // Equipment gifts: two tiers by level.
inline constexpr int ACT_DAILY_RANK_WELFARE = 6;  // A day's ranking beside its tiers.
inline constexpr int ACT_MIGONG_XUNBAO = 7;       // The maze treasure: a button to the maze.
// The opening week's races and their neighbours.
inline constexpr int OPEN_SERVER_GUILD_CONTEND = 21;  // The guild contention's rewards.
inline constexpr int OPEN_SERVER_LOVERS = 22;         // The couples of the lovers' race.
inline constexpr int ACT_JJC = 23;                    // The arena's best rank.
inline constexpr int OPEN_SERVER_COMPETITION = 24;    // The day's race, its rank and rewards.
inline constexpr int ACT_RANK = 25;                   // Rewards by rank bands, with holders.
inline constexpr int ACT_RECHARGE_GIFT = 26;          // A gift for a top-up total.
inline constexpr int ACT_MARRIED = 27;                // A title for each kind of wedding.

}  // namespace corvanth::ActivitySubViewCfg
