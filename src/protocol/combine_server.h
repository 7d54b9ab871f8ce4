#pragma once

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

namespace corvanth {

// One purchase of the limited buying, and what it won.
struct CloudBuyRecord {
  std::string role_name;  // Another player's name: escape it before it enters markup.
  int item_id = 0;
  FIELDS(role_name, item_id)
};

// The celebration's server-wide record, as far as the limited buying goes.
struct SCCSAActivityInfo {
  static constexpr MessageType kType = MessageBlock::kCombineServer + 1;
  int cloud_buy_batch = 0;       // The prize batch on sale now.
  int server_cloud_buy_num = 0;  // Shares of the batch that the whole server has bought.
  // Only the first cloud_buy_record_count entries are valid.
  std::vector<CloudBuyRecord> role_cloud_buy_record_list;
  int cloud_buy_record_count = 0;
  CloudBuyRecord cloud_buy_last_top_reward_role;  // An empty name for none yet.
  FIELDS(cloud_buy_batch, server_cloud_buy_num, role_cloud_buy_record_list, cloud_buy_record_count,
         cloud_buy_last_top_reward_role)
};

// The role's own record of the celebration.
struct SCCSARoleInfo {
  static constexpr MessageType kType = MessageBlock::kCombineServer + 2;
  int csa_cloud_buy_times = 0;  // Shares that the role has bought.
  FIELDS(csa_cloud_buy_times)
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

}  // namespace corvanth
