#pragma once

namespace corvanth {

enum class ACTIVITY_STATUS { CLOSE, STANDY, OPEN };

// The activities that code knows by name. Tables and the server know more, so a type is an int.
namespace ACTIVITY_TYPE {

// Scheduled on the home server.
inline constexpr int ZHUXIE = 1;
inline constexpr int QUESTION = 2;
inline constexpr int HUSONG = 3;
inline constexpr int MONSTER_INVADE = 4;
inline constexpr int XIANMENGZHAN = 6;
inline constexpr int GONGCHENGZHAN = 7;
inline constexpr int QUNXIANLUANDOU = 8;
inline constexpr int CHAOSWAR = 9;
inline constexpr int GUILD_BONFIRE = 12;
inline constexpr int JIUHUI = 13;
inline constexpr int XIONGSHOU = 14;
inline constexpr int HUANGCHENGHUIZHAN = 15;
inline constexpr int YAOSHOUPLAZA = 16;  // The beast plaza, whose state is its own message.
inline constexpr int SUOYAOTA = 17;      // The tower of demons, likewise.
inline constexpr int HUNYAN = 18;
inline constexpr int QINGTIE = 19;
inline constexpr int ACTIVITY_PAOKU = 20;
inline constexpr int HOTSPRING = 21;
inline constexpr int MAMMONBLESS = 22;
inline constexpr int QUINTUPLE_EXP = 23;
inline constexpr int INFINITEHELL = 24;
inline constexpr int ANSWER = 27;
inline constexpr int GUILD_ANSWER = 28;
inline constexpr int GUILD_FB = 31;
inline constexpr int JIUSHEDAO = 32;  // The guild's snake-isle dungeon.
inline constexpr int YEZHANWANGCHENG = 33;

// From here to OPEN_SERVER, an activity is always open.
inline constexpr int PAIMINGJINGJICHANG = 1000;

// The operator's event windows. From here to Act_Roller, an opening is not told in chat.
inline constexpr int OPEN_SERVER = 1025;
inline constexpr int CLOSE_BETA = 1026;
inline constexpr int COMBINE_SERVER = 1028;
inline constexpr int RAND_ACT = 1029;

// Random events.
inline constexpr int Act_Roller = 2048;
inline constexpr int RAND_CORNUCOPIA = 2052;
inline constexpr int RAND_CHONGZHI_DOUBLE = 2055;
inline constexpr int RAND_KILL_BOSS = 2057;
inline constexpr int RAND_LOGIN_GIFT = 2058;
inline constexpr int RAND_LOTTERY_DRAW = 2059;
inline constexpr int RAND_DAILY_ONLINE_LOTTERY = 2060;
inline constexpr int RAND_TOMORROW_REWARD = 2061;
inline constexpr int RAND_WEEKEND_BOSS = 2062;
inline constexpr int RAND_ACTIVITY_RECHARGE_GIFT = 2063;
inline constexpr int RAND_ACTIVITY_SINGLE_REBATE = 2064;
inline constexpr int RAND_ACTIVITY_TIANJIANGCAISHEN = 2065;
inline constexpr int RAND_ACTIVITY_TYPE_CONVERT_CRAZY = 2066;
inline constexpr int RAND_ACTIVITY_TYPE_CRAZY_HIGH_CELEBRATION = 2067;
inline constexpr int RAND_ACTIVITY_TYPE_EXP_DOUBLE = 2068;
inline constexpr int RAND_ACTIVITY_TYPE_FB_DOUBLE_DROP = 2069;
inline constexpr int RAND_ACTIVITY_TYPE_PLANTING_TREE = 2070;
inline constexpr int RAND_ACTIVITY_TYPE_SEVENDAY = 2071;
inline constexpr int RAND_ACTIVITY_TYPE_LIGHTTOWER = 2072;
inline constexpr int RAND_ACTIVITY_TYPE_CONSUME_RANK = 2088;  // Rewards by bands of the spenders.
inline constexpr int RAND_ACTIVITY_TYPE_TOTAL_CHONGZHI_DAY = 2089;  // A gift for a top-up total.
inline constexpr int RAND_ACTIVITY_TYPE_YUANBAOFANHUAN = 2187;

// The combat-power rankings, in the order of their pages: wings first, the total power last.
inline constexpr int BP_CAPABILITY_WING = 2080;
inline constexpr int BP_CAPABILITY_EQUIP = 2079;
inline constexpr int BP_CAPABILITY_JINGMAI = 2077;
inline constexpr int BP_CAPABILITY_PET = 2097;
inline constexpr int BP_CAPABILITY_MOUNT = 2076;
inline constexpr int BP_CAPABILITY_FABAO = 2078;
inline constexpr int BP_CAPABILITY_TOTAL = 2075;

// On a cross server.
inline constexpr int KF_HONORHALLS = 3073;
inline constexpr int KF_ONEVONE = 3074;
inline constexpr int KF_PVP = 3075;
inline constexpr int KF_SHUIJING = 3076;
inline constexpr int KF_BOSS = 3077;
inline constexpr int KF_FUNNY_FARM = 3078;
inline constexpr int KF_FARMHUNTING = 3079;
inline constexpr int KF_HOTSPRING = 3080;
inline constexpr int KF_SHENYIN = 3081;
inline constexpr int KF_SHENGYU_BOSS = 3082;
inline constexpr int KF_GUILDBATTLE = 3083;
inline constexpr int KF_ONE_VS_N = 3084;
inline constexpr int KF_ANSWER = 3085;
inline constexpr int kf_FISHING = 3086;
inline constexpr int KUAFUYEZHANWANGCHENG = 3087;
inline constexpr int KUAFU_LUANDOU = 3088;
inline constexpr int KF_LIEKUN = 3091;

// Features that have an icon among the activities.
inline constexpr int MOLONG = 10001;
inline constexpr int MAZE = 10002;
inline constexpr int CANGBAOGE = 10003;
inline constexpr int IMMORTAL = 10004;
inline constexpr int GOLD_REVERSION = 10005;
inline constexpr int ACT_GOBAL_XUNBAO = 10007;
inline constexpr int GmShop = 10017;
// The store-review gift's page in the events hall, which runs while the operator offers it.
inline constexpr int STORE_REVIEW = 10030;

}  // namespace ACTIVITY_TYPE
}  // namespace corvanth
