#include "features/commerce/vip_gold_shop/gm_shop2_data.h"

#include <algorithm>

#include "base/maths.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "player/vip/vip_data.h"

namespace corvanth {

int GmShop2Data::GetDayBuyTimesBySeq(int seq) const {
  if (seq < 0 || seq >= COMMON_CONSTS::VIP_SHOP_INDEX_LIMIT) return 0;
  const int* times = At(info->day_buy_times, seq);
  return times ? *times : 0;
}

std::optional<int> GmShop2Data::GetRemainTimes(const GmShop2Row& row) const {
  if (row.limit_times <= 0) return std::nullopt;
  // A count past the limit leaves nothing, and one below nothing leaves the whole limit.
  const int64_t left = int64_t{row.limit_times} - GetDayBuyTimesBySeq(row.seq);
  return static_cast<int>(std::clamp<int64_t>(left, 0, row.limit_times));
}

std::vector<GmShop2Row> GmShop2Data::GetItemDataList(std::optional<int> tab) const {
  const int level = tab ? *tab + kFirstLevel - 1 : kFirstLevel;
  return GoodsOf(table_->vip_shop, level, TimeCtrl::GetCurOpenServerDay());
}

// The table lists its brackets in rising order, so the first that has not ended is today's.
std::vector<GmShop2Row> GmShop2Data::GoodsOf(std::span<const GmShop2Row> rows, int vip_level,
                                             int day) {
  const auto first = std::ranges::find_if(rows, [&](const GmShop2Row& row) {
    return row.vip_limit == vip_level && row.opengame_day >= day;
  });
  std::vector<GmShop2Row> goods;
  if (first == rows.end()) return goods;
  for (const GmShop2Row& row : rows) {
    if (row.vip_limit == vip_level && row.opengame_day == first->opengame_day) goods.push_back(row);
  }
  return goods;
}

// The row of that seq among the goods on sale today. The table's first row of the seq belongs to
// the first days' bracket, so from day eight it would name and price goods that are not on sale.
std::optional<GmShop2Row> GmShop2Data::GetItemCfgBySeq(int seq) const {
  for (int tab = 1; tab <= kTabCount; ++tab) {
    for (const GmShop2Row& row : GetItemDataList(tab)) {
      if (row.seq == seq) return row;
    }
  }
  return std::nullopt;
}

bool GmShop2Data::IsBuyItemByVipLimit(std::optional<int> vip_limit) {
  return vip_limit && VipData::GetRoleVipLevel() >= *vip_limit;
}

int64_t GmShop2Data::GetMaxBuyNum(bool with_bind_gold, int64_t price) {
  if (price <= 0) return 1;
  const RoleInfo& info = RoleData::Instance().GetRoleInfo();
  const int64_t funds = info.gold + (with_bind_gold ? info.bind_gold : 0);
  return std::max<int64_t>(funds / price, 1);
}

int GmShop2Data::MostPieces(const GmShop2Row& row, int64_t gold) {
  if (row.limit_times <= 0) return 1;
  const int64_t paid = row.current_price > 0 ? std::max<int64_t>(gold, 0) / row.current_price : 1;
  return ClampToInt(std::min<int64_t>(row.limit_times, paid));
}

}  // namespace corvanth
