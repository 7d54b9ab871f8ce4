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

}  // namespace corvanth::ServerActClientId
