#pragma once

// The client activity ids of the operator's events: the ids of the rows of client_activity_auto,
// which key the events hall's buttons and pages. Pages that treat one event apart compare with
// these.
namespace corvanth::ServerActClientId {

inline constexpr int DISCOUNT_ONSELL1 = 2001;  // The open-server discount sale.
inline constexpr int COLLECT_ITEMS = 2002;     // Collect a set of items, exchange it for a reward.
inline constexpr int TUPU_EXCHANGE = 2003;
inline constexpr int TOTAL_CHONGZHI = 2004;  // Cumulative top-up.
inline constexpr int ADVANCED_REWARD = 2005;
inline constexpr int ALL_RANK = 2006;
inline constexpr int SEVENDAY_GOAL = 2007;
inline constexpr int GUILD_RANK_XIANGMENGZHAN = 2008;
inline constexpr int BUY_MONTH_CARD = 2009;
inline constexpr int INVEST_PLAN = 2010;
inline constexpr int TODAY_RECHARGE = 2011;
inline constexpr int EQUIP_EXCHANGE = 2012;
inline constexpr int EQUIP_JIFEN = 2013;
inline constexpr int EQUIP_GIFT = 2014;
inline constexpr int RAND_DAILY_CONSUME_RANK = 2015;  // The day's biggest spenders.
inline constexpr int EVERYDAY_SHOP = 2020;            // The opening week's daily shop.
inline constexpr int FIRST_GROUP_BUYING = 2021;       // Rewards for the server's first top-ups.
inline constexpr int GROUP_BUYING = 2022;             // Rewards for enough buyers.
inline constexpr int COMBINE_LOGIN_GIFT = 2023;       // The merged server's login gifts.
inline constexpr int CREATE_GUILD = 2024;             // The guild founding rewards.
inline constexpr int STORE_REVIEW_GIFT = 2040;        // A gift for reviewing the game in the store.
inline constexpr int LEVEL_GIFT = 2050;               // One reward for reaching a level.
inline constexpr int BOSS_PRIZE = 2051;               // One reward for a boss's token.
// The opening week's races and their neighbours.
inline constexpr int OPEN_SERVER_GUILD_CONTEND = 2031;  // Rewards of the guild contention.
inline constexpr int OPEN_SERVER_LOVERS = 2032;         // The couples who married in the race.
inline constexpr int OPEN_SERVER_JJC = 2033;            // The arena's best rank.
inline constexpr int OPEN_SERVER_MARRIED = 2034;        // A title for each kind of wedding.
inline constexpr int ACT_CONSUME_RANK = 2035;           // Rewards by bands of the spenders.
inline constexpr int ACT_RECHARGE_GIFT = 2036;          // A gift for a top-up total.
// The day's race, one row for each race that has a day of its own.
inline constexpr int OPEN_SERVER_RUSH_LEVEL = 2041;
inline constexpr int OPEN_SERVER_RUSH_RECHARGE = 2042;
inline constexpr int OPEN_SERVER_RUSH_MOUNT = 2043;
inline constexpr int OPEN_SERVER_RUSH_LINGCHONG = 2044;
inline constexpr int OPEN_SERVER_RUSH_FIGHT_MOUNT = 2045;
inline constexpr int OPEN_SERVER_RUSH_GEM = 2046;
// The growth lines' sprints, which the growth window marks on their tabs, are their day's races.
// The spirit steed and the spirit wing have no race of their own yet, so their sprints never open.
inline constexpr int MOUNT_JINJIE = OPEN_SERVER_RUSH_MOUNT;
inline constexpr int LINGCHONG_JINJIE = OPEN_SERVER_RUSH_LINGCHONG;
inline constexpr int ZHAN_MOUNT_JINJIE = OPEN_SERVER_RUSH_FIGHT_MOUNT;
inline constexpr int LINGCHONG_MOUNT_JINJIE = 2047;
inline constexpr int LINGCHONG_LINGYI_JINJIE = 2048;
// Standings, rebates and exchanges.
inline constexpr int BATTLE_ZHENGBA = 2052;   // The guild battlefields' winners.
inline constexpr int BOSS_HUNTER = 2053;      // Guilds ranked by their boss points.
inline constexpr int CELEBRITY_TITLE = 2054;  // Titles that one player holds at a time.
inline constexpr int SEVENDAY_REBATE = 2055;  // Seven days of spending, rebated on the eighth.
inline constexpr int RAND_ACTIVITY_TYPE_CONVERT_CRAZY = 2056;  // The exchange frenzy.
inline constexpr int CONSUME_REBATE = 2057;  // Gold spent during the event, a share paid back.
inline constexpr int DOUBLE_AWARD = 2058;    // Dungeons that pay double, and the ways there.

// The merged server's celebration: a page for each of its sub-activities.
inline constexpr int CS_LOGIN_REWARD = COMBINE_LOGIN_GIFT;
inline constexpr int CS_COLLECT_WORD = 2100;  // Materials made into the celebration's prize.
inline constexpr int CS_TYPE_CONSUME = 2101;
inline constexpr int CS_TYPE_DOUBLE_EXP = 2102;
inline constexpr int CS_GUILD_BATTLE1 = 2103;
inline constexpr int CS_GUILD_BATTLE2 = 2104;
inline constexpr int CS_PANIC_BUY = 2105;
inline constexpr int CS_LIMIT_BUY = 2106;  // The lucky buy.
inline constexpr int CS_FB_DOUBLE = 2107;
inline constexpr int CS_RECHARGE_RANK = 2108;
inline constexpr int CS_RECHARGE_CHOU = 2109;  // The recharge draw.
inline constexpr int CS_GROUP_BUY = 2110;      // Rewards for the merged server's first top-ups.

// The closed test's pages.
inline constexpr int FC_LEVEL_REWARD = 2120;
inline constexpr int FC_ONLINE_REWARD = 2121;
inline constexpr int FC_CHALLENGE_REWARD = 2122;
inline constexpr int FC_ACTIVITY_REWARD = 2123;
inline constexpr int FC_GUILD_REWARD = 2124;
inline constexpr int FC_MARRY_REWARD = 2125;
inline constexpr int FC_LOGIN_REWARD = 2126;
inline constexpr int FC_NATIONAL_VIP = 2127;
inline constexpr int FC_DESC = 2128;
// Random activities with a page of their own.
inline constexpr int RAND_ACTIVITY_TYPE_EXP_DOUBLE = 2129;
inline constexpr int RAND_ACTIVITY_TYPE_FB_DOUBLE_DROP = 2130;
inline constexpr int RAND_KILL_BOSS = 2131;
inline constexpr int RAND_TOMORROW_REWARD = 2132;
inline constexpr int RAND_LOGIN_GIFT = 2133;

// The draws.
inline constexpr int LUCKY_ROLL_COIN = 2060;  // The opening week's coin number.
inline constexpr int LUCKY_ROLL_GOLD = 2061;  // The opening week's gold number.
inline constexpr int GOLD_INGOT_DRAW = 2064;  // Bound gold drawn for each tier of top-ups.
// Pages that lead to another window, or only tell.
inline constexpr int MOLONG_LINK = 2065;          // The stepping board.
inline constexpr int MONTH_CARD = 2066;           // The month card.
inline constexpr int CHAOJI_VIP = 2067;           // The super-VIP notice.
inline constexpr int FISHING = 2068;              // The fishing notice.
inline constexpr int MONSTER_DROP = 2069;         // Drops made into the event's gift box.
inline constexpr int CRAZY_HIGH = 2062;           // The crazy-high celebration.
inline constexpr int ONLINE_LOTTERY = 2063;       // The daily online lottery.
inline constexpr int LUCKY_DRAW = 2134;           // The lucky stars.
inline constexpr int GOBAL_XUNBAO = 2135;         // The global treasure hunt.
inline constexpr int DAILY_CHONGZHI_RANK = 2136;  // The day's biggest top-ups.

// Rows of the operator's catalogue that this game ships but runs nowhere.
inline constexpr int DAY_CONSUME_GOLD = 33;     // The day's gold spending, by totals.
inline constexpr int DAY_ACTIVE_DEGREE = 35;    // The day's activity points, by totals.
inline constexpr int PERSONAL_PANIC_BUY = 39;   // Limited-time gifts for one buyer.
inline constexpr int DROP_RATE_INCREASE = 147;  // Monsters drop more often.

}  // namespace corvanth::ServerActClientId
