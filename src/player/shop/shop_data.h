#pragma once

#include <vector>

#include "base/maths.h"
#include "base/singleton.h"
#include "framework/tables/config_manager.h"
#include "protocol/shop.h"

namespace corvanth {

// The shop's prices.
class ShopData : public Singleton<ShopData> {
 public:
  // Both prices are 0 for an item that the shop does not sell.
  static ShopItemRow GetItemPrice(int item_id) {
    const ShopItemRow* row = FindBy(Instance().table_->item, &ShopItemRow::itemid, item_id);
    return row ? *row : ShopItemRow{item_id};
  }
  static int64_t GetItemGold(int item_id) { return GetItemPrice(item_id).gold; }

 private:
  struct ShopTable {
    static constexpr TableName kTable{"shop_auto"};
    std::vector<ShopItemRow> item;
    FIELDS(item)
  };

  Table<ShopTable> table_;
};

}  // namespace corvanth
