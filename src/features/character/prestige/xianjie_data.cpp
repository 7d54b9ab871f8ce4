#include "features/character/prestige/xianjie_data.h"

#include "base/maths.h"
#include "player/role/role_data.h"

namespace corvanth {
namespace {

Attribute PillAttributes(const XiandanRow& row, int64_t uses) {
  return {.max_hp = uses * row.once_add_maxhp,
          .gong_ji = uses * row.once_add_gongji,
          .fang_yu = uses * row.once_add_fangyu,
          .ming_zhong = uses * row.once_add_mingzhong};
}

}  // namespace

const XianjieRow* XianjieData::GetXianJieCfgByLv(int level) const {
  return At(table_->xianjie, int64_t{level} - 1);
}

int XianjieData::GetXianjieRemind() const {
  const XianjieRow* next = At(table_->xianjie, info->xianjie_level);
  return next && next->shengwang <= RoleData::Vo().shengwang;
}

const XiandanRow* XianjieData::GetXiandanCfgByLv(int level) const {
  return At(table_->xiandan, int64_t{level} - 1);
}

int64_t XianjieData::GetMaxXiandanCostGoldByLv(int times) const {
  const XiandanPriceRow* price = FindIf(table_->xiandan_gold, [times](const XiandanPriceRow& row) {
    return row.times_min <= times && times <= row.times_max;
  });
  return price ? price->gold : 0;
}

// Either result would then be scaled by the role's profession rate, but no table of the game
// holds such rates, so the pills' values stand as the rows give them rather than scaled by a
// made-up rate.
Attribute XianjieData::GetXianDanAttrByLevel(int level, int times, bool one_step) const {
  if (one_step) {
    const XiandanRow* next = At(table_->xiandan, level);
    return next && times <= next->max_times ? PillAttributes(*next, 1) : Attribute{};
  }
  Attribute total;
  for (const XiandanRow& row : table_->xiandan) {
    if (row.level <= level) total += PillAttributes(row, row.max_times);
    if (row.level - 1 == level) total += PillAttributes(row, std::min(times, row.max_times));
  }
  return total;
}

}  // namespace corvanth
