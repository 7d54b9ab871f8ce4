#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/common_struct.h"
#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The operator's events: the open-server events and the random activities that the events hall
// shows. One request family serves every random activity; the replies name their activity type.

namespace corvanth::RandActOperaType {

// The operations of a random activity, as CSRandActivityOperaReq names them.
inline constexpr int QUERY_INFO = 0;    // Asks for the activity's reward record.
inline constexpr int FETCH_REWARD = 1;  // param_1: the reward tier's reward_seq, from 0.
inline constexpr int EXCHANGE = 2;      // param_1: the exchange's seq, from 0.

}  // namespace corvanth::RandActOperaType

namespace corvanth::RA_TOTAL_CHONGZHI_DAY_OPERA_TYPE {

// The recharge gift's operations; its one gift is reward 0.
inline constexpr int RA_TOTAL_CHONGZHI_DAY_OPERA_TYPE_QUERY_INFO = RandActOperaType::QUERY_INFO;
inline constexpr int RA_TOTAL_CHONGZHI_DAY_OPERA_TYPE_FETCH_REWARD = RandActOperaType::FETCH_REWARD;

}  // namespace corvanth::RA_TOTAL_CHONGZHI_DAY_OPERA_TYPE

namespace corvanth::RollMoneyEnum {

inline constexpr int ROLL_MONEY_OPERA_TYPE_QUERY = 0;
inline constexpr int ROLL_MONEY_OPERA_TYPE_ROLL_COIN = 1;  // The coin number, as the record's kind.
inline constexpr int ROLL_MONEY_OPERA_TYPE_ROLL_GOLD = 2;  // Rolls the gold number's next digit.
inline constexpr int ROLL_MONEY_OPERA_TYPE_FETCH_COIN_REWARD = 3;
inline constexpr int ROLL_MONEY_OPERA_TYPE_FETCH_GOLD_REWARD = 4;

}  // namespace corvanth::RollMoneyEnum

namespace corvanth::RUSH_TYPE {

// The opening week's races, one a day.
inline constexpr int RUSH_TYPE_LEVEL = 1;
inline constexpr int RUSH_TYPE_MOUNT = 2;
inline constexpr int RUSH_TYPE_LINGCHONG = 3;
inline constexpr int RUSH_TYPE_GEM = 4;
inline constexpr int RUSH_TYPE_FIGHT_MOUNT = 5;
inline constexpr int RUSH_TYPE_RECHARGE = 6;
inline constexpr int RUSH_TYPE_GUILD_CONTEND = 7;
inline constexpr int RUSH_TYPE_LOVERS = 8;

}  // namespace corvanth::RUSH_TYPE

namespace corvanth::OPEN_SERVER_REWARD_TYPE {

// What CSOpenGameActivityFetchReward fetches; its param names the row.
inline constexpr int REWARD_TYPE_DAILY_LIMIT_BUY = 1;           // Buys a daily shop row's goods.
inline constexpr int REWARD_TYPE_FIRST_CHONGZHI_GROUP_BUY = 2;  // A group-buy reward's seq.
inline constexpr int REWARD_TYPE_GUILD_BATTLE_REWARD = 3;
inline constexpr int REWARD_TYPE_CREATE_GUILD_REWARD = 4;
inline constexpr int REWARD_TYPE_MARRY_TITLE = 5;  // param: the wedding kind, 0 to 2.

}  // namespace corvanth::OPEN_SERVER_REWARD_TYPE

namespace corvanth::CBA_OPERA_TYPE {

// The closed test's operations; param_1 is a row's seq for the three that take one.
inline constexpr int INVALID = 0;
inline constexpr int REQ_INFO = 1;
inline constexpr int FETCH_LOING_REWARD = 2;
inline constexpr int FETCH_GUILD_REWARD = 3;
inline constexpr int FETCH_MARRY_REWARD = 4;
inline constexpr int FETCH_ONLINE_REWARD = 5;
inline constexpr int FETCH_UPLEVEL_REWARD = 6;
inline constexpr int FETCH_JOIN_ACTIVITY_REWARD = 7;
inline constexpr int FETCH_EXP_FB_REWARD = 8;
inline constexpr int FETCH_EQUIP_FB_REWARD = 9;
inline constexpr int FETCH_TD_FB_REWARD = 10;
inline constexpr int FETCH_CHALLENGE_FB_REWARD = 11;
inline constexpr int CBA_OPERA_TYPE_MAX = 12;

}  // namespace corvanth::CBA_OPERA_TYPE

namespace corvanth {

// ---- Open-server events ----

// Asks for SCOpenGameActivityInfo, and for the discount phases.
struct CSOpenGameActivityInfoReq {
  static constexpr MessageType kType = MessageBlock::kServerActivity + 1;
  FIELDS()
};

// A couple of the lovers' race: the two names, as the players wrote them.
struct OpenServerCouple {
  std::vector<std::string> names;
  FIELDS(names)
};

// The role's record of the open-server events.
struct SCOpenGameActivityInfo {
  static constexpr MessageType kType = MessageBlock::kServerActivity + 2;
  int oga_today_rush_type = 0;   // Today's race, a rush kind; 0 for none.
  int oga_today_rush_rank = -1;  // The role's place in today's race, from 1; -1 unranked.
  int oga_today_rush_value = 0;  // The role's value in it.
  // Open-server rewards fetched, one bit a reward kind's tier: bit n is tier n.
  int64_t oga_fetch_flag = 0;
  // The daily shop's purchases today, by the row's position from 0.
  std::vector<int> oga_daily_limit_buy_times;
  int oga_first_charge_person_num = 0;   // Roles of the server that have made a first top-up.
  int64_t oga_group_buy_fetch_flag = 0;  // Group-buy rewards fetched: bit n is seq n.
  int oga_guild_battle_reward_type = 0;  // The guild contention reward granted to the role; 0 none.
  int oga_guild_battle_reward_flag = 0;  // 1 once that reward has been fetched.
  std::vector<OpenServerCouple> oga_couple_list;  // The lovers' race, in the order they married.
  int64_t oga_marry_type_record_flag = 0;  // Bit k: the role has held a wedding of kind k + 1.
  int oga_marry_reward_flag = 0;           // The marriage title: 0 while unclaimed.
  FIELDS(oga_today_rush_type, oga_today_rush_rank, oga_today_rush_value, oga_fetch_flag,
         oga_daily_limit_buy_times, oga_first_charge_person_num, oga_group_buy_fetch_flag,
         oga_guild_battle_reward_type, oga_guild_battle_reward_flag, oga_couple_list,
         oga_marry_type_record_flag, oga_marry_reward_flag)
};

// An open-server reward: the kind's tier, or the reward named by param.
struct CSOpenGameActivityFetchReward {
  static constexpr MessageType kType = MessageBlock::kServerActivity + 3;
  int reward_type = 0;
  int param = 0;
  FIELDS(reward_type, param)
};

// The lucky rolls of the open-server week; a member of RollMoneyEnum.
struct CSRollMoneyOperaReq {
  static constexpr MessageType kType = MessageBlock::kServerActivity + 4;
  int opera_type = RollMoneyEnum::ROLL_MONEY_OPERA_TYPE_QUERY;
  FIELDS(opera_type)
};

// One exchange of the cumulative top-up: offer 0 is the left, 1 the right.
struct CSOpenGameExchangeReq {
  static constexpr MessageType kType = MessageBlock::kServerActivity + 5;
  int index = 0;
  FIELDS(index)
};

// A lucky-roll number: its digits, the multiplier last, each -1 until revealed.
struct RollMoneyRecord {
  std::vector<int> numbers;
  int is_gotten = 0;          // Its reward has been fetched.
  int today_degree = 0;       // Activeness points earned today.
  int total_need_degree = 0;  // Activeness points that a roll of the gold number needs.
  FIELDS(numbers, is_gotten, today_degree, total_need_degree)
};

// Both lucky-roll numbers: the answer to every CSRollMoneyOperaReq.
struct SCRollMoneyInfo {
  static constexpr MessageType kType = MessageBlock::kServerActivity + 6;
  RollMoneyRecord coin;
  RollMoneyRecord gold;
  FIELDS(coin, gold)
};

// ---- The closed test ----

// A member of CBA_OPERA_TYPE; answered by SCCloseBetaActivityInfo.
struct CSCloseBetaActivityOperaReq {
  static constexpr MessageType kType = MessageBlock::kServerActivity + 7;
  int opera_type = CBA_OPERA_TYPE::REQ_INFO;
  int param_1 = 0;
  FIELDS(opera_type, param_1)
};

// The role's record of the closed test. Flag words count bit k from the least significant.
struct SCCloseBetaActivityInfo {
  static constexpr MessageType kType = MessageBlock::kServerActivity + 8;
  int has_fetch_login_reward = 0;
  int has_fetch_guild_reward = 0;
  int has_fetch_marry_reward = 0;
  int64_t has_fetch_online_reward = 0;
  int64_t fetch_uplevel_reward_flag = 0;
  int64_t join_activity_flag = 0;
  int64_t fetch_activity_reward_flag = 0;
  int64_t expfb_satisfy_reward_cond_flag = 0;
  int64_t expfb_fetch_reward_flag = 0;
  int64_t equipfb_satisfy_reward_cond_flag = 0;
  int64_t equipfb_fetch_reward_flag = 0;
  int64_t tdfb_satisfy_reward_cond_flag = 0;
  int64_t tdfb_fetch_reward_flag = 0;
  int64_t challengefb_satisfy_reward_cond_flag = 0;
  int64_t challengefb_fetch_reeward_flag = 0;
  int total_login_days = 0;
  int64_t online_time = 0;  // Seconds, as the server counts them.
  FIELDS(has_fetch_login_reward, has_fetch_guild_reward, has_fetch_marry_reward,
         has_fetch_online_reward, fetch_uplevel_reward_flag, join_activity_flag,
         fetch_activity_reward_flag, expfb_satisfy_reward_cond_flag, expfb_fetch_reward_flag,
         equipfb_satisfy_reward_cond_flag, equipfb_fetch_reward_flag, tdfb_satisfy_reward_cond_flag,
         tdfb_fetch_reward_flag, challengefb_satisfy_reward_cond_flag,
         challengefb_fetch_reeward_flag, total_login_days, online_time)
};

// ---- The discount sale ----

// One phase of the discount sale.
struct DiscountPhase {
  int64_t close_timestamp = 0;      // Server seconds; 0 while the phase has not started.
  std::vector<int> buy_count_list;  // Purchases so far, by item_seq from 0.
  FIELDS(close_timestamp, buy_count_list)
};

// Every phase, in phase order from phase 0, started or not.
struct SCDiscountBuyInfo {
  static constexpr MessageType kType = MessageBlock::kOpenServer + 1;
  std::vector<DiscountPhase> phase_list;
  FIELDS(phase_list)
};

// Buys one good: the seq of its row.
struct CSDiscountBuyReq {
  static constexpr MessageType kType = MessageBlock::kOpenServer + 2;
  int seq = 0;
  FIELDS(seq)
};

// ---- Random activities ----

struct CSRandActivityOperaReq {
  static constexpr MessageType kType = MessageBlock::kRandomActivity + 1;
  int rand_activity_type = 0;  // An ACTIVITY_TYPE.
  int opera_type = RandActOperaType::QUERY_INFO;
  int param_1 = 0;
  int param_2 = 0;
  FIELDS(rand_activity_type, opera_type, param_1, param_2)
};

// What a random activity's record holds beyond one number.
struct RandActivityValues {
  // The boss hunt's: one entry per DOUBLE_DROP_FB_TYPE, 1 where that kind of dungeon drops twice.
  std::vector<int> fb_open_list;
  FIELDS(fb_open_list)
};

// The role's reward record of one random activity: the answer to any operation on it, and pushed
// on entry and when it changes.
struct SCRandActivityRewardInfo {
  static constexpr MessageType kType = MessageBlock::kRandomActivity + 2;
  int rand_activity_type = 0;
  int64_t cur_value = 0;  // The role's progress.
  // Flag words, bit n for reward_seq n.
  int64_t can_reward_flag = 0;  // Claimed, whatever the name says.
  int64_t reward_flag = 0;      // Claimable now.
  RandActivityValues cur_value_t;
  FIELDS(rand_activity_type, cur_value, can_reward_flag, reward_flag, cur_value_t)
};

// The double period of double experience or double drops: within the event's days the doubling
// itself waits, runs or has ended, and `next_status_time` (server seconds) says when that
// changes. Pushed on entry and whenever the period moves on.
struct SCRandActivityVersionStatus {
  static constexpr MessageType kType = MessageBlock::kRandomActivity + 6;
  int rand_activity_type = 0;  // Double experience or double drops.
  int status = 0;              // An ACTIVITY_STATUS.
  int64_t next_status_time = 0;
  FIELDS(rand_activity_type, status, next_status_time)
};

// One exchange of the atlas exchange: how often the role has made it.
struct ActivityConvertRecord {
  int times = 0;
  FIELDS(times)
};

// The role's exchanges of a random activity that trades items, by the exchange's position from 0
// in its table. Pushed on entry and after each exchange.
struct SCActivityConvertInfo {
  static constexpr MessageType kType = MessageBlock::kRandomActivity + 3;
  int rand_activity_type = 0;
  std::vector<ActivityConvertRecord> convert_info_list;
  FIELDS(rand_activity_type, convert_info_list)
};

// ---- The guild founding rewards ----

// The guild founding rewards as the role's guild stands. A reward is named by its place in the
// table from 1: the first is the founder's. Answers CSOpenGameActivityInfoReq and each claim
// (CSOpenGameActivityFetchReward, REWARD_TYPE_CREATE_GUILD_REWARD, param the reward's place).
struct SCOpenGameGuildFoundingInfo {
  static constexpr MessageType kType = MessageBlock::kServerActivity + 41;
  int guild_level = 0;          // 0 without a guild.
  int guild_member_count = 0;   // 0 without a guild.
  int create_guild_reward = 0;  // 1: the role founded its guild and may take the founder's reward.
  int64_t fetch_flag = 0;       // Bit p: the reward at place p has been taken by the role.
  // What is left of each reward on the server, by place; entry 0 stands before the first place.
  std::vector<int> reward_left;
  FIELDS(guild_level, guild_member_count, create_guild_reward, fetch_flag, reward_left)
};

}  // namespace corvanth
