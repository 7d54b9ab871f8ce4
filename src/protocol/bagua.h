#pragma once

#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// Trigram equipment: three boards of eight slots, a bag of 150 pieces, hunting and exchange.

namespace corvanth {

enum class BAGUA_SYSTEM_REQ_TYPE {
  ALL_INFO = 0,
  EQUIP_BAGUA_ITEM = 1,     // param1 board, param2 slot, param3 bag index.
  TAKE_OFF_BAGUA_ITEM = 2,  // param1 board, param2 slot.
  DISCARD = 3,              // param1 bag index, param2 1.
  SELECT_BAGUA_TYPE = 4,    // param1 board.
  DINGGUA = 5,              // param1 board, param2 1 to pay with the deduce item.
  XUNGUA_FREE = 6,          // param1 1.
  XUANGUA = 7,              // param1 hunts (1 or 10), param2 1 to pay ten with the item.
  SORT = 8,
  UP_XUNGUA_LEVEL = 9,
  EXCHANGE_LUCKY_SCORE = 10,
  EXCHANGE_ITEM_FLUSH = 11,
  EXCHANGE_ITEM = 12,  // param1 offer 0-2, param2..param4 bag indexes of the pieces given.
};

struct CSBaguaSystemReq {
  static constexpr MessageType kType = MessageBlock::kBagua + 51;
  BAGUA_SYSTEM_REQ_TYPE opera_type = {};
  int char_param = 0;  // Always 0.
  int param1 = 0;
  int param2 = 0;
  int param3 = 0;
  int param4 = 0;
  FIELDS(opera_type, char_param, param1, param2, param3, param4)
};

// A cell of the bag; a piece id of 0 is an empty cell.
struct BaguaBagGrid {
  int index = 0;  // 0-149.
  int v_item_id = 0;
  int effect_type = 0;  // 0 none, 1-3.
  int effect_level = 0;
  FIELDS(index, v_item_id, effect_type, effect_level)
};

struct SCBaguaSystemBagGridInfo {
  static constexpr MessageType kType = MessageBlock::kBagua + 1;
  BaguaBagGrid grid;
  FIELDS(grid)
};

struct SCBaguaSystemBagInfo {
  static constexpr MessageType kType = MessageBlock::kBagua + 2;
  std::vector<BaguaBagGrid> bagua_bag_list;
  FIELDS(bagua_bag_list)
};

struct BaguaSlotGrid {
  int bagta_type = 0;  // The board, 0-2.
  int slot_type = 0;   // 0-7.
  int v_item_id = 0;   // 0 is an empty slot.
  int effect_type = 0;
  int effect_level = 0;
  FIELDS(bagta_type, slot_type, v_item_id, effect_type, effect_level)
};

struct SCBaguaSystemSingleBaguaInfo {
  static constexpr MessageType kType = MessageBlock::kBagua + 3;
  int bagta_type = 0;
  int dinggau_skiil_type = 0;
  int dinggau_skiil_level = 0;
  std::vector<BaguaSlotGrid> bagua_slot_list;
  FIELDS(bagta_type, dinggau_skiil_type, dinggau_skiil_level, bagua_slot_list)
};

struct SCBaguaSystemOtherInfo {
  static constexpr MessageType kType = MessageBlock::kBagua + 4;
  int lucky_score = 0;
  int today_exchang_lucky_score_count = 0;
  int cur_use_bagua_type = 0;
  int xun_gau_level = 0;
  int xun_gua_bless = 0;
  int64_t next_xun_gua_free_fetch_timestamp = 0;  // Server seconds; 0 before the first hunt.
  FIELDS(lucky_score, today_exchang_lucky_score_count, cur_use_bagua_type, xun_gau_level,
         xun_gua_bless, next_xun_gua_free_fetch_timestamp)
};

struct SCBaguaSystemExchangeItemInfo {
  static constexpr MessageType kType = MessageBlock::kBagua + 5;
  int64_t open_timestamp = 0;  // The exchange's days count from here.
  int exchange_item_flag = 0;  // Bit k: the offer at position k is taken.
  int today_exchang_flush_item_count = 0;
  int64_t next_exchang_flush_item_timestamp = 0;
  std::vector<int> item_index_list;  // Offer rows by `index`; three at most are used.
  FIELDS(open_timestamp, exchange_item_flag, today_exchang_flush_item_count,
         next_exchang_flush_item_timestamp, item_index_list)
};

struct BaguaRewardEntry {
  int v_item_id = 0;
  FIELDS(v_item_id)
};

struct SCBaguaSystemXunGuaInfo {
  static constexpr MessageType kType = MessageBlock::kBagua + 6;
  int type = 0;  // 0 a hunt, else an exchange.
  std::vector<BaguaRewardEntry> v_item_id_list;
  FIELDS(type, v_item_id_list)
};

// The server says it; nothing in the client shows it.
struct SCBaguaSystemEffectInfo {
  static constexpr MessageType kType = MessageBlock::kBagua + 7;
  int obj_id = 0;
  FIELDS(obj_id)
};

}  // namespace corvanth
