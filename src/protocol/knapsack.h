#pragma once

#include "protocol/common_struct.h"
#include "protocol/message.h"

// The knapsack and the storage share one range of grid indexes: the storage's begin at
// MAX_BAG_COUNT.

// The bag's and the storage's grids, and the items that open more of them. Indexes from
// MAX_BAG_COUNT up are the storage's.
namespace corvanth::COMMON_CONSTS {

inline constexpr int OpenBagItemId = 26914;
inline constexpr int OpenStorgeItemId = 26915;
inline constexpr int MAX_BAG_COUNT = 200;
inline constexpr int MAX_SRORGE_COUNT = 200;

}  // namespace corvanth::COMMON_CONSTS

namespace corvanth {

constexpr bool IsBagIndex(int index) { return index >= 0 && index < COMMON_CONSTS::MAX_BAG_COUNT; }
constexpr bool IsStorageIndex(int index) {
  return index >= COMMON_CONSTS::MAX_BAG_COUNT &&
         index < COMMON_CONSTS::MAX_BAG_COUNT + COMMON_CONSTS::MAX_SRORGE_COUNT;
}

// Why items were put into a grid.
enum class PUT_REASON_TYPE {
  PUT_REASON_INVALID,
  PUT_REASON_NO_NOTICE,
  PUT_REASON_REWARD,
  PUT_REASON_PICK,
  PUT_REASON_LUCKYROLL,
  PUT_REASON_LUCKYROLL_CS,
  PUT_RANDACT_DAILYONLINELOTTERY,
  PUT_REASON_ONLINE_REWARD,
  PUT_REASON_RA_LUCKY_DRAW_REWARD,
  PUT_REASON_TOUCH_GOLD_REWARD,
  PUT_REASON_CAS_CLOUD_BUY
};

struct SCKnapsackInfoAck {
  static constexpr MessageType kType = MessageBlock::kItem + 1;
  int max_knapsack_valid_num = 0;
  int max_storage_valid_num = 0;
  std::map<int, ItemDataWrapper> info_list;
  FIELDS(max_knapsack_valid_num, max_storage_valid_num, info_list)
};

// What a grid now holds. A count of 0 empties it.
struct ItemGridChange {
  int index = 0;
  int item_id = 0;
  int64_t num = 0;
  int is_bind = 0;
  int64_t invalid_time = 0;
  int has_param = 0;
  int64_t gold_price = 0;
  std::optional<ItemParamData> param;
  PUT_REASON_TYPE reason_type = PUT_REASON_TYPE::PUT_REASON_INVALID;
  FIELDS(index, item_id, num, is_bind, invalid_time, has_param, gold_price, param, reason_type)
};

struct SCKnapsackItemChange : ItemGridChange {
  static constexpr MessageType kType = MessageBlock::kItem + 2;
};

struct SCKnapsackItemChangeParam : ItemGridChange {
  static constexpr MessageType kType = MessageBlock::kItem + 3;
};

struct ItemParamChange {
  int index = 0;
  std::optional<ItemParamData> param;
  FIELDS(index, param)
};

struct SCKnapsackInfoParam {
  static constexpr MessageType kType = MessageBlock::kItem + 4;
  std::vector<ItemParamChange> info_list;
  FIELDS(info_list)
};

struct SCUseItemSuc {
  static constexpr MessageType kType = MessageBlock::kItem + 5;
  int item_id = 0;
  FIELDS(item_id)
};

struct SCKnapsackMaxGridNum {
  static constexpr MessageType kType = MessageBlock::kItem + 6;
  int max_grid_num = 0;
  FIELDS(max_grid_num)
};

struct SCStorageMaxGridNum {
  static constexpr MessageType kType = MessageBlock::kItem + 7;
  int max_grid_num = 0;
  FIELDS(max_grid_num)
};

// A request failed for the lack of so many of an item.
struct SCLeckItem {
  static constexpr MessageType kType = MessageBlock::kItem + 8;
  int item_id = 0;
  int item_count = 0;
  FIELDS(item_id, item_count)
};

struct SCRoleNorexItemUseTimes {
  static constexpr MessageType kType = MessageBlock::kItem + 9;
  std::map<int, int> use_times_list;  // Today's uses by item id.
  FIELDS(use_times_list)
};

struct CSUseItem {
  static constexpr MessageType kType = MessageBlock::kItem + 10;
  int index = 0;
  int64_t num = 0;
  int equip_index = 0;
  std::vector<int> select_list;  // The chosen slots of a choice gift, from 0.
  FIELDS(index, num, equip_index, select_list)
};

enum class DiscardMethod { kSell, kRecycle };

// The item and count that the client sees let the server refuse when the grid has changed.
struct CSDiscardItem {
  static constexpr MessageType kType = MessageBlock::kItem + 11;
  int index = 0;
  int64_t discard_num = 0;
  int item_id_in_client = 0;
  int64_t item_num_in_client = 0;
  DiscardMethod discard_medthod = DiscardMethod::kSell;
  FIELDS(index, discard_num, item_id_in_client, item_num_in_client, discard_medthod)
};

// Sorts and merges a container.
struct CSKnapsackStoragePutInOrder {
  static constexpr MessageType kType = MessageBlock::kItem + 12;
  int is_storage = 0;
  int ignore_bind = 0;
  FIELDS(is_storage, ignore_bind)
};

struct CSMoveItem {
  static constexpr MessageType kType = MessageBlock::kItem + 13;
  int from_index = 0;
  int to_index = 0;
  FIELDS(from_index, to_index)
};

struct CSNPCShopSell {
  static constexpr MessageType kType = MessageBlock::kItem + 14;
  int npc_id = 0;
  int function_index = 0;
  int open_type = 0;
  int count = 0;
  std::vector<int> index_t;
  FIELDS(npc_id, function_index, open_type, count, index_t)
};

struct CSKnapsackStorageExtendGridNum {
  static constexpr MessageType kType = MessageBlock::kItem + 15;
  int type = 0;
  int extend_num = 0;
  int can_use_gold = 0;
  FIELDS(type, extend_num, can_use_gold)
};

}  // namespace corvanth
