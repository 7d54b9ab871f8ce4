/*
 * Answers look-ups in the feixian tables by floor, scene, boss id and purchase number. All of them
 * go through one linear search, and a missing row comes back as null or no value. The purchase
 * look-up also depends on the info last stored by SetFeixianBossInfo.
 */
#include <algorithm>

#include "features/bosses/boss_data.h"

namespace corvanth {
namespace {

// The first match wins. The pointer refers into the table's vector, so it lives no longer than the
// table's rows.
template <typename Row, typename Member>
const Row* FindRow(const std::vector<Row>& rows, Member member, int value) {
  const auto found =
      std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.*member == value; });
  return found == rows.end() ? nullptr : &*found;
}

}  // namespace

const std::vector<ItemDataWrapper>* BossData::GetLarerRewardCfg(int floor) const {
  const auto* row =
      FindRow(feixian_table_->feixian_boss_scene_cfg, &FeixianBossTable::Floor::boss_layer, floor);
  return row != nullptr ? &row->reward_item : nullptr;
}

std::optional<int> BossData::GetCurLarer(int scene_id) const {
  const auto* row =
      FindRow(feixian_table_->feixian_boss_scene_cfg, &FeixianBossTable::Floor::scene_id, scene_id);
  if (row == nullptr) return std::nullopt;
  return row->boss_layer;
}

const FeixianBossTable::Refresh* BossData::GetFeixianBossCfg(int boss_id) const {
  return FindRow(feixian_table_->boss_refresh_cfg, &FeixianBossTable::Refresh::boss_id, boss_id);
}

// The day's purchases count up from 0 as those left count down.
const FeixianBossTable::ValueBuy* BossData::GetKfBossValCfg() const {
  const auto& rows = feixian_table_->feixianboss_val_cfg;
  // With 5 rows and 3 purchases left, seq is 2. More left than there are rows would make it
  // negative, which gives null.
  const int seq = static_cast<int>(rows.size()) - feixian_info_.left_buy_times;
  if (seq < 0) return nullptr;
  return FindRow(rows, &FeixianBossTable::ValueBuy::seq, seq);
}

}  // namespace corvanth
