#pragma once

#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The VIP gold shop: goods sold for gold to high VIP levels, each within a daily limit that the
// server counts. The paid gift bags have no messages of their own: their marks come in the top-up
// record, and they are paid through the channel.

namespace corvanth::COMMON_CONSTS {

// The goods' seq runs below this; the daily counts hold one entry for each.
inline constexpr int VIP_SHOP_INDEX_LIMIT = 32;

}  // namespace corvanth::COMMON_CONSTS

namespace corvanth {

enum class GM_SHOP_OPERA_TYPE {
  BUY = 1,  // param1: the goods' seq; param2: how many.
};

// Today's purchases, by the goods' seq from 0. It comes on entry, after each purchase and at the
// day's turn; the client never asks for it.
struct SCGMShopInfo {
  static constexpr MessageType kType = MessageBlock::kGmShop + 1;
  std::vector<int> day_buy_times;
  FIELDS(day_buy_times)
};

struct CSGMShopOpera {
  static constexpr MessageType kType = MessageBlock::kGmShop + 2;
  GM_SHOP_OPERA_TYPE opera_type = GM_SHOP_OPERA_TYPE::BUY;
  int param1 = 0;
  int param2 = 0;
  FIELDS(opera_type, param1, param2)
};

}  // namespace corvanth
