#pragma once

// The view types of client activity rows: the number by which a row names its page class in
// OperatorEvents::pages. A page family takes the next free number here and registers its class
// from its own folder.
namespace corvanth::ActivitySubViewCfg {

inline constexpr int ACT_PURCHASE_LIST = 1;         // The discount sale's goods.
inline constexpr int ACT_COLLECT_ITEMS = 2;         // Collect a set of items, exchange it.
inline constexpr int ACT_EQUIP_EXCHANGE = 3;        // Hand equipment in for rewards.
inline constexpr int ACT_EQUIP_JIFEN = 4;           // Equipment points: two tiers by level.
inline constexpr int ACT_EQUIP_GIFT = 5;            // Equipment gifts: two tiers by level.
inline constexpr int ACT_DAILY_RANK_WELFARE = 6;    // A day's ranking beside its tiers.
inline constexpr int ACT_MIGONG_XUNBAO = 7;         // The maze treasure: a button to the maze.
inline constexpr int OPEN_EVERYDAY_SHOP = 20;       // Goods bought so often a day.
inline constexpr int OPEN_FIRST_GROUP_BUYING = 21;  // Rewards by the server's first top-ups.
inline constexpr int ACT_INVEST_PLAN = 22;          // Two plans bought once, paid by level.
inline constexpr int ACT_GROUP_BUYING = 23;         // Reward tiers by the server's buyers.
inline constexpr int ACT_LOGIN_VIEW = 24;           // A gift for each merged day.
inline constexpr int OPEN_INNEGLECTABLE = 25;       // Guild founding rewards in stock.
// The opening week's races and their neighbours.
inline constexpr int OPEN_SERVER_GUILD_CONTEND = 31;  // The guild contention's rewards.
inline constexpr int OPEN_SERVER_LOVERS = 32;         // The couples of the lovers' race.
inline constexpr int ACT_JJC = 33;                    // The arena's best rank.
inline constexpr int OPEN_SERVER_COMPETITION = 34;    // The day's race, its rank and rewards.
inline constexpr int ACT_RANK = 35;                   // Rewards by rank bands, with holders.
inline constexpr int ACT_RECHARGE_GIFT = 36;          // A gift for a top-up total.
inline constexpr int ACT_MARRIED = 37;                // A title for each kind of wedding.
inline constexpr int ACT_EVALUATE = 40;               // The store-review gift.
inline constexpr int ACT_BUTTON_REWARD = 41;          // One reward, claimed or led to.
inline constexpr int ACT_BOSS_ZD = 42;                // One boss hunter's reward.
inline constexpr int ACT_BATTLE_ZHENGBA = 43;         // The battlefields' winners.
inline constexpr int OPEN_BOSS_HUNTER = 44;           // Guilds ranked by their boss points.
inline constexpr int ACT_CELEBRITY_TITLE = 45;        // The celebrity titles and their owners.
inline constexpr int OPEN_SEVENDAY_REBATE = 46;       // Seven days of spending rebated.
inline constexpr int ACT_CONVERT_CRAZY = 47;          // Offers of a material for a reward.
inline constexpr int ACT_CONSUME = 48;                // The consumption rebate's figures.
inline constexpr int ACT_DOUBLE_AWARD = 49;           // Dungeons that pay double.

// The merged server's celebration.
inline constexpr int ACT_COMMON_ONE = 60;         // Reward rows, each with its button.
inline constexpr int ACT_COMMON_TWO = 61;         // A painting and a button that leads there.
inline constexpr int ACT_COMMON_THREE = 62;       // Ranking brackets and their qualifiers.
inline constexpr int ACT_COMBINE_EXCHANGE = 63;   // Two materials made into a prize.
inline constexpr int ACT_HEFU_GROUP_BUYING = 64;  // Rewards by the server's first top-ups.
inline constexpr int ACT_HOT_SELL = 65;           // The recharge draw's wheel.
// The closed test's pages, and the random activities' that its family shares.
inline constexpr int ACT_FC_DESC_BUTTON = 70;   // A description and a button to a window.
inline constexpr int ACT_FC_DESC_REWARD = 71;   // One reward, claimed or led to.
inline constexpr int ACT_FC_NATIONAL_VIP = 72;  // The VIP level granted at each role level.
inline constexpr int ACT_FC_REWARD_LIST = 73;   // Rewards by level, time online or activity.
inline constexpr int ACT_MORROW_WELFARE = 75;   // Draws on an eight-cell wheel.
inline constexpr int ACT_PICTURE_REWARD = 76;   // A login gift for each day of the event.
// The draws: numbers rolled digit by digit, wheels, rings and the points that earn them.
inline constexpr int ACT_LUCKY_ROLL_COIN = 50;  // The coin number, a digit a day.
inline constexpr int ACT_LUCKY_ROLL_GOLD = 51;  // The gold number, rolled on a wheel.
inline constexpr int ACT_GOLD_INGOT = 54;       // Bound gold drawn for each tier of top-ups.
// Pages that lead to another window, or only tell.
inline constexpr int ACT_MOLONG = 55;          // A button to the stepping board.
inline constexpr int ACT_MONTH_CARD = 56;      // The month card: bought, or a window named.
inline constexpr int ACT_CHAOJI_VIP = 57;      // The super-VIP notice and its contact line.
inline constexpr int ACT_FISHING = 58;         // A button to the fish pond.
inline constexpr int ACT_MSTER_DROP = 59;      // Drops made into the event's gift box.
inline constexpr int ACT_CRAZY_HIGH = 52;      // Points from everyday tasks buy rewards.
inline constexpr int ACT_ONLINE_LOTTERY = 53;  // Time online earns draws on a ring.
inline constexpr int ACT_DOUBLE_GAIN = 77;     // Double experience, drops, or the boss hunt.
inline constexpr int ACT_LUCKY_DRAW = 78;      // Gold spent earns draws of eight prizes.
inline constexpr int ACT_CSA_DAILY_RANK = 79;  // A day's ranking, its tiers and its holders.
inline constexpr int ACT_GOBAL_XUNBAO = 80;    // The server's hand-ins fill a bar of milestones.

}  // namespace corvanth::ActivitySubViewCfg
