#pragma once

#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// Fashion suits: the server counts, for each suit, which of its pieces the role has activated, and
// turns exchange tokens into looks.

namespace corvanth {

// What a suit request asks. The client sends only the exchange.
namespace SHIZHUANG_SUIT_OPERA_TYPE {
inline constexpr int SHIZHUANG_SUIT_OPERA_TYPE_EXCHANGE = 1;  // param_1 the offer's seq, param_2 1.
}  // namespace SHIZHUANG_SUIT_OPERA_TYPE

// One suit that has progress.
struct ShiZhuangSuitActiveInfo {
  int suit_id = 0;
  int active_num = 0;
  std::vector<int> active_item_id_list;
  FIELDS(suit_id, active_num, active_item_id_list)
};

// The whole suit state, pushed at login and after every change; each one replaces the last.
struct SCShiZhuangSuitAllInfo {
  static constexpr MessageType kType = MessageBlock::kAppearanceSuit + 1;
  std::vector<int> remainder_exchange_cnt_list;
  std::vector<ShiZhuangSuitActiveInfo> suit_active_info_list;
  int suit_count = 0;
  FIELDS(remainder_exchange_cnt_list, suit_active_info_list, suit_count)
};

struct CSShiZhuangSuitOperaReq {
  static constexpr MessageType kType = MessageBlock::kAppearanceSuit + 2;
  int opera_type = 0;
  int param_1 = 0;
  int param_2 = 0;
  FIELDS(opera_type, param_1, param_2)
};

}  // namespace corvanth
