/*
 * Hands out the contest's settings row from the auto config table.
 */
#include "features/arenas/kuafu_onevsn_sport/kf_one_vs_n_sport_data.h"

namespace corvanth {

const Cross1vNOtherRow& KFOneVsNSportData::GetOtherCfg() {
  return ConfigManager::GetAutoConfig<Cross1vNTable>()->other;
}

}  // namespace corvanth
