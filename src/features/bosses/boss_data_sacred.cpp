#include "features/bosses/boss_data.h"

namespace corvanth {

const SacredBossOtherRow* BossData::GetSacredBossOtherAuto() const {
  const std::vector<SacredBossOtherRow>& rows = sacred_table_->other;
  return rows.empty() ? nullptr : &rows.front();
}

}  // namespace corvanth
