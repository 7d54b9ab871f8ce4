#pragma once

#include "protocol/message.h"

namespace corvanth {

// The answer comes through the knapsack and the balances.
struct CSShopBuy {
  static constexpr MessageType kType = MessageBlock::kShop + 1;
  int item_id = 0;
  int item_num = 0;
  int is_auto_use = 0;
  int is_use_bind_gold = 0;
  FIELDS(item_id, item_num, is_auto_use, is_use_bind_gold)
};

// A row of the shop's table. A price of 0 means that it is not sold for that money.
struct ShopItemRow {
  int itemid = 0;
  int64_t gold = 0;
  int64_t bind_gold = 0;
  FIELDS(itemid, gold, bind_gold)
};

}  // namespace corvanth
