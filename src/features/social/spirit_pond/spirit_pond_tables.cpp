/*
 * Bounds checks for the rows of the pond's tables. Each AfterRead chains its tests on one RowCheck
 * and returns what Done() makes of them; a field that no test names is accepted as read.
 */
#include "features/social/spirit_pond/spirit_pond_tables.h"

#include "framework/tables/row_check.h"

namespace corvanth {

Result<> SpiritPondOtherRow::AfterRead() const {
  return RowCheck()
      .AtLeast("buy_bullet_price", buy_bullet_price, 0)
      .AtLeast("give_bullet_per_buy", give_bullet_per_buy, 0)
      .That(bullet_scale > 0, "bullet_scale: not above 0")
      .AtLeast("guard_fish_last_time_s", guard_fish_last_time_s, 0)
      .AtLeast("protect_price", protect_price, 0)
      .Done();
}

Result<> FishTypeRow::AfterRead() const {
  // Prices may be 0, but fish_type and need_pool_level start at 1, so a row that leaves either at
  // its default of 0 fails.
  return RowCheck()
      .AtLeast("fish_type", fish_type, 1)
      .Range("fish_kind", fish_kind, kFirstKind, kLastKind)
      .AtLeast("coin_price", coin_price, 0)
      .AtLeast("bind_gold_price", bind_gold_price, 0)
      .AtLeast("gold_price", gold_price, 0)
      .AtLeast("max_level", max_level, 0)
      .AtLeast("need_pool_level", need_pool_level, 1)
      .AtLeast("eff_rate", eff_rate, 0.0)
      .Done();
}

Result<> PondBaseRewardRow::AfterRead() const {
  return RowCheck().AtLeast("index", index, 0).AtLeast("role_level", role_level, 0).Done();
}

Result<> PoolLevelRow::AfterRead() const {
  return RowCheck().AtLeast("level", level, 1).AtLeast("max_exp", max_exp, 0).Done();
}

}  // namespace corvanth
