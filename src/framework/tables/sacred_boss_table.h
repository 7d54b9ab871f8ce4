#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The sacred grounds' table, as the boss window shows it and the practice server stands the bosses.

namespace corvanth {

struct SacredBossOtherRow {
  int relive_time = 0;      // Seconds that a role fallen in a sacred ground waits to go home.
  int daily_boss_tire = 0;  // Kills a day that earn the rare rewards.
  int daily_join_tire = 0;  // Fights a day that earn the base rewards.
  FIELDS(relive_time, daily_boss_tire, daily_join_tire)
};

// One layer of the sacred grounds and its one boss.
struct SacredBossLayerRow {
  int layer = 0;  // From 1.
  int scene_id = 0;
  int boss_id = 0;
  std::string boss_pos;  // "x,y", in logic tiles.
  int level_limit = 0;
  int64_t combat = 0;
  std::vector<ItemDataWrapper> kill_reward;  // Rare rewards, for the kill.
  std::vector<ItemDataWrapper> join_reward;  // Base rewards, for taking part.
  FIELDS(layer, scene_id, boss_id, boss_pos, level_limit, combat, kill_reward, join_reward)
};

struct SacredBossTable {
  static constexpr TableName kTable{"sacred_boss_auto"};
  std::vector<SacredBossOtherRow> other;
  std::vector<SacredBossLayerRow> layer_cfg;
  FIELDS(other, layer_cfg)
};

}  // namespace corvanth
