#pragma once

#include <cstdint>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

enum class OFFLINE_REST_INFO_NOTIFY_REASON {
  OFFLINE_REST_INFO_NOTIFY_REASON_LOGIN = 0,     // With what was gained while away.
  OFFLINE_REST_INFO_NOTIFY_REASON_BUY_TIME = 1,  // Offline time was added.
  OFFLINE_REST_INFO_NOTIFY_REASON_GET_EXP_CHANGE = 2,
};

// The stored offline rest and what the last absence gained. Times are seconds.
struct SCOfflineRestInfo {
  static constexpr MessageType kType = MessageBlock::kOfflineRest + 1;
  int notify_reson = 0;  // An OFFLINE_REST_INFO_NOTIFY_REASON.
  int64_t get_exp_per_minute = 0;
  int64_t get_exp_per_minute_pank_value = 0;  // The rate that the notification quotes.
  int remain_offline_rest_time = 0;
  int pass_offline_rest_time = 0;
  int old_level = 0;
  int new_level = 0;
  int64_t add_exp = 0;
  int64_t add_coin = 0;
  int64_t lingchong_exp = 0;
  // Equipment counts by quality, numbered from 0: gained, and eaten for experience.
  std::vector<int> add_equip_info;
  std::vector<int> eat_equip_info;
  FIELDS(notify_reson, get_exp_per_minute, get_exp_per_minute_pank_value, remain_offline_rest_time,
         pass_offline_rest_time, old_level, new_level, add_exp, add_coin, lingchong_exp,
         add_equip_info, eat_equip_info)
};

}  // namespace corvanth
