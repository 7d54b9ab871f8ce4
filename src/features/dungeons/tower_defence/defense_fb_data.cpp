#include "features/dungeons/tower_defence/defense_fb_data.h"

#include <algorithm>

namespace corvanth {

void DefenseFbData::SetBuildTowerFBSceneLogicInfo(const SCBuildTowerFBSceneLogicInfo& message) {
  info_ = message.data;
}

// A run's record would otherwise outlive it: the panels of a new run would show the last run's
// waves, douhun and result until the server's first message. A finished record goes at the new
// entry, and a left run's record goes as the scene is left (ClearRecord).
void DefenseFbData::StartRun() {
  if (info_ && info_->is_finish == 1) info_.reset();
  auto_call_boss_ = false;
  last_called_wave_ = -1;
}

TowerLevelRows DefenseFbData::GetDefenseTowerCfg(int tower_type, int tower_level) const {
  TowerLevelRows rows;
  for (const TowerRow& row : table_->tower_config) {
    if (row.tower_type != tower_type) continue;
    if (row.tower_level == tower_level) rows.current = row;
    if (row.tower_level == tower_level + 1) rows.next = row;
    if (rows.current && rows.next) break;
  }
  return rows;
}

std::vector<std::optional<DefenseFbData::TowerRow>> DefenseFbData::FirstLevelRows() const {
  std::vector<std::optional<TowerRow>> rows(kTowerTypes);
  for (const TowerRow& row : table_->tower_config) {
    if (row.tower_level != 1 || row.tower_type < 0 || row.tower_type >= kTowerTypes) continue;
    rows[static_cast<size_t>(row.tower_type)] = row;
  }
  return rows;
}

int DefenseFbData::GetDefenseTowerCanMaxLevel(int tower_type, int64_t douhun) const {
  int best = 0;
  for (const TowerRow& row : table_->tower_config) {
    if (row.tower_type == tower_type && row.return_douhun <= douhun) {
      best = std::max(best, row.tower_level);
    }
  }
  return best;
}

// The call goes out on a wave's notice from the second wave on while the flag is set. A wave's
// notice can come more than once (a state message repeats its reason); each call costs gold, so a
// wave already called for is not called again, where calling on every notice would pay twice.
bool DefenseFbData::TakeAutoCall(const BuildTowerFbInfo& info) {
  if (info.notify_reason != NOTIFY_MONSTER_WAVE || info.cur_wave <= 0) return false;
  if (!auto_call_boss_ || info.cur_wave == last_called_wave_) return false;
  last_called_wave_ = info.cur_wave;
  return true;
}

}  // namespace corvanth
