#pragma once

#include <vector>

#include "framework/tables/table.h"
#include "protocol/boss_rows.h"

// The personal bosses' table, as the boss window shows it and the practice server runs the fights.

namespace corvanth {

struct PersonBossTable {
  static constexpr TableName kTable{"personboss_auto"};
  std::vector<BossSheetRow> boss_scene_cfg;
  FIELDS(boss_scene_cfg)
};

}  // namespace corvanth
