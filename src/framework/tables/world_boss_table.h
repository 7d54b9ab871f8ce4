#pragma once

#include <vector>

#include "framework/tables/table.h"
#include "protocol/boss_rows.h"

// The bosses' table, worldboss_auto: the world, dabao, VIP and ancient grounds' bosses, their
// entries and their settings, which the boss windows show and the practice server spawns, counts
// and charges by.

namespace corvanth {

struct WorldBossTable {
  static constexpr TableName kTable{"worldboss_auto"};
  std::vector<BossSheetRow> world_boss_boss_info;
  std::vector<WorldBossEnterRow> world_boss_enter_cfg;
  std::vector<BossSheetRow> dabao_boss_boss_info;
  std::vector<DabaoConsumeRow> dabao_boss_consume_cfg;
  std::vector<DabaoVipEnterRow> dabao_boss_vip_enter_times;
  std::vector<BossSheetRow> vipBoss_boss_info;
  std::vector<VipBossEnterRow> vipBoss_enter_cfg;
  WorldBossOtherRow other;
  std::vector<ShangGuLayerRow> shanggu_boss_layer;
  std::vector<BossSheetRow> shanggu_boss_info;  // `layer` counts from 0.
  std::vector<ShangGuHideRow> shanggu_boss_hide;
  std::vector<ShangGuFlushRow> shanggu_boss_flush;
  std::vector<DabaoConsumeRow> shanggu_boss_tiky_consume;
  FIELDS(world_boss_boss_info, world_boss_enter_cfg, dabao_boss_boss_info, dabao_boss_consume_cfg,
         dabao_boss_vip_enter_times, vipBoss_boss_info, vipBoss_enter_cfg, other,
         shanggu_boss_layer, shanggu_boss_info, shanggu_boss_hide, shanggu_boss_flush,
         shanggu_boss_tiky_consume)
};

}  // namespace corvanth
