#pragma once

#include <cstdint>
#include <vector>

#include "framework/tables/table.h"

namespace corvanth {

// The shooting side of the pond: bullets, guard fish and protection.
struct SpiritPondOtherRow {
  int base_bullet_num = 0;
  int64_t buy_bullet_price = 0;
  int give_bullet_per_buy = 0;
  int day_buy_bullet_limit_times = 0;
  int bullet_speed = 0;
  double bullet_scale = 1;
  int init_guard_fish_num = 0;
  int guard_fish_last_time_s = 0;
  int64_t protect_price = 0;
  int64_t add_gold_price = 0;
  int64_t add_bind_gold_price = 0;
  FIELDS(base_bullet_num, buy_bullet_price, give_bullet_per_buy, day_buy_bullet_limit_times,
         bullet_speed, bullet_scale, init_guard_fish_num, guard_fish_last_time_s, protect_price,
         add_gold_price, add_bind_gold_price)

  Result<> AfterRead() const;
};

// A fish kind that a pond raises: its price in one currency (0 where it is not sold for that
// one), its limits, and its effect.
struct FishTypeRow {
  static constexpr int kFirstKind = 1;
  static constexpr int kLastKind = 3;

  int fish_type = 0;
  int fish_id = 0;
  int fish_kind = 0;
  int64_t coin_price = 0;
  int64_t bind_gold_price = 0;
  int64_t gold_price = 0;
  int max_level = 0;
  int need_pool_level = 0;
  int pool_raise_limit_count = 0;
  int day_raise_limit_count = 0;
  int raise_exp = 0;
  int eff_id = 0;
  double eff_rate = 0;
  FIELDS(fish_type, fish_id, fish_kind, coin_price, bind_gold_price, gold_price, max_level,
         need_pool_level, pool_raise_limit_count, day_raise_limit_count, raise_exp, eff_id,
         eff_rate)

  Result<> AfterRead() const;
};

// The lowest role level of a band of the base reward.
struct PondBaseRewardRow {
  int index = 0;
  int role_level = 0;
  FIELDS(index, role_level)

  Result<> AfterRead() const;
};

// The experience that fills a pond level; 0 at the top.
struct PoolLevelRow {
  int level = 0;
  int64_t max_exp = 0;
  FIELDS(level, max_exp)

  Result<> AfterRead() const;
};

struct SpiritPondTable {
  static constexpr TableName kTable{.name = "lingchibuyu_auto", .partial = true};
  SpiritPondOtherRow other;
  std::vector<FishTypeRow> fish_type;
  std::vector<PondBaseRewardRow> role_level_base_reward;
  std::vector<PoolLevelRow> pool_level;
  FIELDS(other, fish_type, role_level_base_reward, pool_level)
};

}  // namespace corvanth
