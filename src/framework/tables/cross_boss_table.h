#pragma once

#include <vector>

#include "framework/tables/table.h"
#include "protocol/boss_rows.h"

// The cross-server rift's bosses, elite monsters and crystal layers, as the boss windows show them
// and the practice server spawns them.

namespace corvanth {

struct CrossBossTable {
  static constexpr TableName kTable{"cross_boss_auto"};
  std::vector<CrossBossOtherRow> other;
  std::vector<CrossBossCfgRow> boss_cfg;
  std::vector<CrossMonsterRow> monster_cfg;
  std::vector<CrossCrystalRow> layer_cfg;
  FIELDS(other, boss_cfg, monster_cfg, layer_cfg)
};

}  // namespace corvanth
