#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The merged-server celebration: the records that the server keeps of it, and the one request by
// which the role takes part in its sub-activities.

namespace corvanth::CSActSubType {

// The sub-activities, as the role operation names them.
inline constexpr int REQ_INFO = 0;  // No sub-activity: the information query.
inline constexpr int CSA_SUB_TYPE_LOGIN_REWARD = 1;
inline constexpr int CSA_SUB_TYPE_COLLECT_WORD = 2;
inline constexpr int CSA_SUB_TYPE_CONSUME = 3;
inline constexpr int CSA_SUB_TYPE_DOUBLE_EXP = 4;
inline constexpr int CSA_SUB_TYPE_GUILD_BATTLE1 = 5;
inline constexpr int CSA_SUB_TYPE_GUILD_BATTLE2 = 6;
inline constexpr int CSA_SUB_TYPE_PANIC_BUY = 7;
inline constexpr int CSA_SUB_TYPE_LIMIT_BUY = 8;  // The lucky buy.
inline constexpr int CSA_SUB_TYPE_FB_DOUBLE = 9;
inline constexpr int CSA_SUB_TYPE_RECHARGE_RANK = 10;
inline constexpr int CSA_SUB_TYPE_RECHARGE_CHOU = 11;
inline constexpr int TYPE_MAX = 12;

}  // namespace corvanth::CSActSubType

namespace corvanth::CSActState {

inline constexpr int NO_START = 0;
inline constexpr int OPEN = 1;
inline constexpr int FINISH = 2;

}  // namespace corvanth::CSActState

namespace corvanth::CSActRankType {

// The celebration's rankings.
inline constexpr int INVALID = 0;
inline constexpr int QIANGGOU = 1;  // Panic buying.
inline constexpr int CHONGZHI = 2;  // Recharge.
inline constexpr int CONSUME = 3;   // Consumption.
inline constexpr int TYPE_MAX = 4;

}  // namespace corvanth::CSActRankType

namespace corvanth {

// One purchase of the limited buying, and what it won.
struct CloudBuyRecord {
  std::string role_name;  // Another player's name: escape it before it enters markup.
  int item_id = 0;
  FIELDS(role_name, item_id)
};

// One draw of the recharge draw: who drew, and the prize's place in the draw's sheet, from 0.
struct FirstRechargeDrawRecord {
  std::string user_name;  // Another player's name: escape it before it enters markup.
  int reward_index = 0;
  FIELDS(user_name, reward_index)
};

// The celebration's server-wide record.
struct SCCSAActivityInfo {
  static constexpr MessageType kType = MessageBlock::kCombineServer + 1;
  int cloud_buy_batch = 0;       // The prize batch on sale now.
  int server_cloud_buy_num = 0;  // Shares of the batch that the whole server has bought.
  // Only the first cloud_buy_record_count entries are valid.
  std::vector<CloudBuyRecord> role_cloud_buy_record_list;
  int cloud_buy_record_count = 0;
  CloudBuyRecord cloud_buy_last_top_reward_role;  // An empty name for none yet.
  int csa_first_charge_person_num = 0;            // Roles of the server with a first top-up.
  int panic_buy_batch = 0;
  std::vector<int> server_panic_buy_num_list;  // Bought on the server, by panic-buy seq.
  // Only the first first_recharge_draw_recoard_count entries are valid.
  int first_recharge_draw_recoard_count = 0;
  std::vector<FirstRechargeDrawRecord> first_recharge_draw_record_list;
  FIELDS(cloud_buy_batch, server_cloud_buy_num, role_cloud_buy_record_list, cloud_buy_record_count,
         cloud_buy_last_top_reward_role, csa_first_charge_person_num, panic_buy_batch,
         server_panic_buy_num_list, first_recharge_draw_recoard_count,
         first_recharge_draw_record_list)
};

// The role's own record of the celebration. A flag word holds bit seq for each fetched row.
struct SCCSARoleInfo {
  static constexpr MessageType kType = MessageBlock::kCombineServer + 2;
  int csa_cloud_buy_times = 0;            // Shares that the role has bought.
  int csa_guild_battle_reward_type1 = 0;  // The grade that the first guild battle gave the role.
  int csa_guild_battle_reward_type2 = 0;
  int64_t csa_guild_battle_reward_flag1 = 0;
  int64_t csa_guild_battle_reward_flag2 = 0;
  int64_t csa_login_gift_fecth_reward_flag = 0;
  int64_t csa_total_consume_fetch_reward_flag = 0;
  std::vector<int> csa_panic_buy_time_list;  // Bought by the role, by panic-buy seq.
  int combine_server_days = 0;               // The merged day, from 1 on the day of the merge.
  int64_t csa_total_consume_gold_consume_num = 0;
  int64_t csa_first_chongzhi_groupbuy_fetch_flag = 0;
  int csa_recharge_draw_count = 0;  // Draws left.
  int csa_recharge_draw_hit_index = 0;
  FIELDS(csa_cloud_buy_times, csa_guild_battle_reward_type1, csa_guild_battle_reward_type2,
         csa_guild_battle_reward_flag1, csa_guild_battle_reward_flag2,
         csa_login_gift_fecth_reward_flag, csa_total_consume_fetch_reward_flag,
         csa_panic_buy_time_list, combine_server_days, csa_total_consume_gold_consume_num,
         csa_first_chongzhi_groupbuy_fetch_flag, csa_recharge_draw_count,
         csa_recharge_draw_hit_index)
};

// The prize that one share of the limited buying won: the seq of its row, from 0.
struct SCCSACloudBuyResult {
  static constexpr MessageType kType = MessageBlock::kCombineServer + 3;
  int reward_seq = 0;
  FIELDS(reward_seq)
};

// Asks for both records.
struct CSCSAQueryActivityInfo {
  static constexpr MessageType kType = MessageBlock::kCombineServer + 4;
  FIELDS()
};

// The role takes part in a sub-activity: a reward row's seq, or 1 for one purchase or one draw.
struct CSCSARoleOperaReq {
  static constexpr MessageType kType = MessageBlock::kCombineServer + 5;
  int sub_type = CSActSubType::REQ_INFO;
  int param_1 = 0;
  int param_2 = 0;
  FIELDS(sub_type, param_1, param_2)
};

// The state of each sub-activity (CSActState), by its CSActSubType.
struct SCCSASubActivityState {
  static constexpr MessageType kType = MessageBlock::kCombineServer + 6;
  std::vector<int> sub_activity_state_list;
  FIELDS(sub_activity_state_list)
};

// What the role's last recharge draw hit: the prize's place in the draw's sheet, from 0.
struct SCCSARollResult {
  static constexpr MessageType kType = MessageBlock::kCombineServer + 7;
  int ret_seq = 0;
  FIELDS(ret_seq)
};

// Fetches a reward of the celebration's group buy, by its seq.
struct CSCSAGroupBuyFetch {
  static constexpr MessageType kType = MessageBlock::kCombineServer + 8;
  int seq = 0;
  FIELDS(seq)
};

}  // namespace corvanth
