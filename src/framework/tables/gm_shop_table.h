#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The VIP gold shop's table, as its window lists the goods and the practice server sells them.

namespace corvanth {

// One goods of the VIP gold shop, in the day bracket that ends on `opengame_day`. A row takes what
// it lacks from the sheet's default row.
struct GmShop2Row {
  int seq = 1;  // 0 to 30 within each bracket; the key of the daily count and of the purchase.
  int vip_limit = 20;  // The VIP level needed; its tab is vip_limit - 18.
  int opengame_day = 7;
  int limit_times = 8;        // Purchases a day; 0 for no limit.
  int64_t current_price = 1;  // In gold, a piece.
  int64_t original_price = 10;
  std::string discount;  // The number of its badge picture; empty for none.
  ItemDataWrapper reward_item;
  FIELDS(seq, vip_limit, opengame_day, limit_times, current_price, original_price, discount,
         reward_item)

  bool operator==(const GmShop2Row&) const = default;
};

struct GmShop2Table {
  static constexpr TableName kTable{"gmshop_auto"};
  std::vector<GmShop2Row> vip_shop;
  FIELDS(vip_shop)
};

}  // namespace corvanth
