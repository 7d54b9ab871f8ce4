#pragma once

#include <vector>

#include "base/fields.h"
#include "framework/tables/config_manager.h"
#include "protocol/common_struct.h"

namespace corvanth {

// A prize of the limited buying, for one batch on the server days up to opengame_day.
struct CloudBuyRow {
  int opengame_day = 0;
  int batch = 0;
  int seq = 0;  // Its place on the wheel, from 0.
  ItemDataWrapper reward_item;
  FIELDS(opengame_day, batch, seq, reward_item)
};

// What the celebration asks for its limited buying.
struct CombineOtherRow {
  int cloud_buy_cost_gold = 0;    // Gold a share.
  int cloud_buy_total_times = 0;  // Shares of a batch, for the whole server.
  FIELDS(cloud_buy_cost_gold, cloud_buy_total_times)
};

// The merged-server celebration's table, as far as the lucky buy reads it.
struct CombineLuckyBuyTable {
  static constexpr TableName kTable{.name = "combineserveractivity_auto", .partial = true};
  std::vector<CombineOtherRow> other;
  std::vector<CloudBuyRow> cloud_buy_item;   // The wheel's prizes.
  std::vector<CloudBuyRow> cloud_buy_flush;  // The top prize of each batch.
  FIELDS(other, cloud_buy_item, cloud_buy_flush)
};

}  // namespace corvanth
