#pragma once

#include <cstdint>
#include <vector>

#include "framework/tables/table.h"

// The mysterious merchant's table, as its window shows it and the practice server sells it.

namespace corvanth {

struct MysteriousShopItemRow {
  int seq = 0;
  int itemid = 0;
  int isbind = 0;
  int64_t price = 0;
  int64_t show_price = 0;  // Shown beside the price, for comparison.
  int count_limit = 0;     // How many one role may buy.
  int price_type = 0;      // 0 gold, 1 bound gold, 2 coin.
  FIELDS(seq, itemid, isbind, price, show_price, count_limit, price_type)
};

struct MysteriousShopOtherRow {
  int npcid = 0;
  int existtime = 0;    // The server's: hours the merchant stays.
  int refreshtime = 0;  // The server's: seconds between visits.
  FIELDS(npcid, existtime, refreshtime)
};

// Where the server may place the merchant; the client reads none of it.
struct MysteriousShopPosRow {
  FIELDS()
};

struct MysteriousShopTable {
  static constexpr TableName kTable{"mysteriousshop_auto"};
  std::vector<MysteriousShopOtherRow> other;
  std::vector<MysteriousShopItemRow> shopitem;
  std::vector<MysteriousShopPosRow> refreshpos;
  FIELDS(other, shopitem, refreshpos)
};

}  // namespace corvanth
