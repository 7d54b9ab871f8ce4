#pragma once

#include <map>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The card groups: cards drawn for gold, combinations raised with spirit power.

namespace corvanth {

namespace MessageBlock {
// The card groups' own block, after the last one that message_blocks.h hands out.
inline constexpr int kCardGroups = 26800;
}  // namespace MessageBlock

enum class CARDZU_REQ_TYPE {
  CARDZU_REQ_TYPE_RETURE_INFO = 0,
  CARDZU_REQ_TYPE_CHOU_CARD = 1,       // param_1 group id, param_2 a BUY_LINGLI_TYPE.
  CARDZU_REQ_TYPE_ACTIVE_ZUHE = 2,     // param_1 combination id.
  CARDZU_REQ_TYPE_UPGRADE_ZUHE = 3,    // param_1 combination id, param_2 target level.
  CARDZU_REQ_TYPE_LINGZHU = 4,         // param_1 card id, param_2 cards to make.
  CARDZU_REQ_TYPE_HUALING = 5,         // param_1 card id, param_2 cards to dissolve.
  CARDZU_REQ_TYPE_ONEKEY_HUALING = 6,  // param_1 star level - 1, 0 to 5; param_2 the group.
};

enum class BUY_LINGLI_TYPE {
  BUY_LINGLI_TYPE_NONE = 0,
  BUY_LINGLI_TYPE_COIN = 1,    // One draw for bound gold.
  BUY_LINGLI_TYPE_GOLD = 2,    // One draw for gold.
  BUY_LINGLI_TYPE_GOLD10 = 3,  // Ten draws, for gold or the ten-draw item.
};

struct CSCardzuOperaReq {
  static constexpr MessageType kType = MessageBlock::kCardGroups + 51;
  CARDZU_REQ_TYPE opera_type = {};
  int param_1 = 0;
  int param_2 = 0;
  int param_3 = 0;  // Always 0.
  FIELDS(opera_type, param_1, param_2, param_3)
};

struct CardCountRecord {
  int card_id = 0;
  int count = 0;  // The number now owned.
  FIELDS(card_id, count)
};

struct SCCardzuAllInfo {
  static constexpr MessageType kType = MessageBlock::kCardGroups + 1;
  int64_t lingli = 0;
  std::map<int, int> today_coin_buy_card_times;  // Bound-gold draws today, by group id.
  std::map<int, int> all_card_count_list;        // Cards owned, by card id.
  std::map<int, int> all_zuhe_level_list;        // Levels, by combination id; 0 is not active.
  int free_times = 0;
  FIELDS(lingli, today_coin_buy_card_times, all_card_count_list, all_zuhe_level_list, free_times)
};

struct SCCardzuChangeNotify {
  static constexpr MessageType kType = MessageBlock::kCardGroups + 2;
  int64_t lingli = 0;
  std::map<int, int> today_coin_buy_card_times;  // The whole map.
  int change_zuhe_id = -1;                       // Negative when no level changed.
  int change_zuhe_level = 0;
  std::vector<CardCountRecord> change_card_list;
  int free_times = 0;
  FIELDS(lingli, today_coin_buy_card_times, change_zuhe_id, change_zuhe_level, change_card_list,
         free_times)
};

}  // namespace corvanth
