#pragma once

#include <vector>

#include "base/maths.h"
#include "framework/tables/table.h"
#include "protocol/shop.h"

// The shop's prices, as its window shows them and the practice server sells by them.

namespace corvanth {

struct ShopTable {
  static constexpr TableName kTable{"shop_auto"};
  std::vector<ShopItemRow> item;
  FIELDS(item)
};

// Both prices are 0 for an item that the shop does not sell.
inline ShopItemRow ShopPriceOf(const ShopTable& table, int item_id) {
  const ShopItemRow* row = FindBy(table.item, &ShopItemRow::itemid, item_id);
  return row ? *row : ShopItemRow{item_id};
}

}  // namespace corvanth
