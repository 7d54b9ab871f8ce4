#pragma once

#include "base/singleton.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/shop_table.h"

namespace corvanth {

// The shop's prices.
class ShopData : public Singleton<ShopData> {
 public:
  // Both prices are 0 for an item that the shop does not sell.
  static ShopItemRow GetItemPrice(int item_id) { return ShopPriceOf(*Instance().table_, item_id); }
  static int64_t GetItemGold(int item_id) { return GetItemPrice(item_id).gold; }

 private:
  Table<ShopTable> table_;
};

}  // namespace corvanth
