#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/gm_shop_table.h"
#include "protocol/common_struct.h"
#include "protocol/gm_shop.h"

namespace corvanth {

// The VIP gold shop's model: its table, and today's purchases as the server counts them. Which
// goods a tab lists follows the server's open day: the first bracket that has not ended yet.
class GmShop2Data : public Singleton<GmShop2Data> {
 public:
  static constexpr int kFirstLevel = 19;  // Of tab 1.
  static constexpr int kTabCount = 6;

  Mirror<SCGMShopInfo> info;

  // 0 for a seq that the counts do not hold.
  int GetDayBuyTimesBySeq(int seq) const;
  // What may still be bought today, 0 at least; nothing for goods without a limit.
  std::optional<int> GetRemainTimes(const GmShop2Row& row) const;
  // The goods of a tab on today's open day, in table order. Without a tab, those of VIP 19.
  std::vector<GmShop2Row> GetItemDataList(std::optional<int> tab = std::nullopt) const;
  // The goods of that VIP level on that open day: the rows of the first bracket, in table order,
  // that lists the level and has not ended.
  static std::vector<GmShop2Row> GoodsOf(std::span<const GmShop2Row> rows, int vip_level, int day);
  // The goods of that seq among those that some tab lists today: a seq repeats in every bracket.
  std::optional<GmShop2Row> GetItemCfgBySeq(int seq) const;

  // Whether the main role's VIP level reaches it; no for no level.
  static bool IsBuyItemByVipLimit(std::optional<int> vip_limit);
  // How many whole times the role's gold (and its bound gold, if asked) pays the price; at least
  // 1, and 1 for a price that is not above 0.
  static int64_t GetMaxBuyNum(bool with_bind_gold, int64_t price);
  // The most pieces that the purchase dialog offers: 1 for goods without a limit, else the
  // smaller of the limit and the pieces that the gold pays, a price not above 0 paying one.
  static int MostPieces(const GmShop2Row& row, int64_t gold);

 private:
  Table<GmShop2Table> table_;
};

}  // namespace corvanth
