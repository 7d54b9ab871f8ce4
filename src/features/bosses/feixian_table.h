#pragma once

#include <string>
#include <vector>

#include "base/fields.h"
#include "framework/tables/table.h"
#include "protocol/common_struct.h"

namespace corvanth {

// The feixian floors: their scenes and reward previews, the bosses of each floor and when they
// come back, and what boss value costs to buy.
struct FeixianBossTable {
  struct Other {
    int base_boss_val = 0;
    int flush_left_s = 0;
    int limit_level = 0;
    FIELDS(base_boss_val, flush_left_s, limit_level)
  };
  struct Floor {
    int boss_layer = 0;
    int scene_id = 0;
    std::string scene_name;
    int enter_pos_x = 0;
    int enter_pos_y = 0;
    int sweep_order_limit = 0;
    std::vector<ItemDataWrapper> reward_item;
    FIELDS(boss_layer, scene_id, scene_name, enter_pos_x, enter_pos_y, sweep_order_limit,
           reward_item)
  };
  struct Refresh {
    int boss_id = 0;
    int boss_layer = 0;
    std::string boss_name;
    std::string boss_level;  // The boss's feixian rank, as words.
    int consume_bossval = 0;
    int drop_id = 0;
    int flush_interval = 0;  // Seconds.
    int flush_pos_x = 0;
    int flush_pos_y = 0;
    FIELDS(boss_id, boss_layer, boss_name, boss_level, consume_bossval, drop_id, flush_interval,
           flush_pos_x, flush_pos_y)
  };
  // The purchase of the day numbered `seq`, from 0.
  struct ValueBuy {
    int seq = 0;
    int need_gold = 0;
    int add_boss_val = 0;
    FIELDS(seq, need_gold, add_boss_val)
  };

  static constexpr TableName kTable{"feixianboss_auto"};
  std::vector<Other> other;
  std::vector<Floor> feixian_boss_scene_cfg;
  std::vector<Refresh> boss_refresh_cfg;
  std::vector<ValueBuy> feixianboss_val_cfg;
  FIELDS(other, feixian_boss_scene_cfg, boss_refresh_cfg, feixianboss_val_cfg)
};

}  // namespace corvanth
