#pragma once

#include <cstdint>
#include <vector>

#include "framework/tables/table.h"

// The prayer's sheets of the VIP table, as the prayer page shows them and the practice server
// prays.

namespace corvanth {

struct QiFuCostRow {
  int min_buy_times = 0;  // The prayer numbers that the row prices, both ends included.
  int max_buy_times = 0;
  int64_t buy_coin_cost = 0;  // Gold.
  int64_t buy_exp_cost = 0;
  FIELDS(min_buy_times, max_buy_times, buy_coin_cost, buy_exp_cost)
};

struct QiFuRewardRow {
  int level = 0;
  int64_t exp = 0;
  FIELDS(level, exp)
};

struct QiFuOtherRow {
  int64_t qifu_coin_num = 0;  // The coin that one prayer gives.
  FIELDS(qifu_coin_num)
};

struct QiFuTable {
  static constexpr TableName kTable{.name = "vip_auto", .partial = true};
  std::vector<QiFuOtherRow> other;
  std::vector<QiFuCostRow> qifu_cost;
  std::vector<QiFuRewardRow> qifu_reward;
  FIELDS(other, qifu_cost, qifu_reward)
};

}  // namespace corvanth
