// The elite bosses of the elite page, the ancient bosses of a scene, and the feixian floors'
// bosses.

#include <algorithm>

#include "features/bosses/boss_data.h"
#include "framework/time_ctrl.h"

namespace corvanth {
namespace {

// Has to equal the size of the array that GetEliteBossInfo returns, since its loop writes that
// many places.
constexpr size_t kElitesShown = 2;

}  // namespace

// The answer is all or nothing: fewer than two listed elites, or one without a refresh record,
// gives no value.
std::optional<std::array<EliteBossTime, 2>> BossData::GetEliteBossInfo() const {
  if (elite_list_.size() < kElitesShown) return std::nullopt;
  std::array<EliteBossTime, 2> times;
  // The clock is read once, so both countdowns start from the same moment. A refresh at 1000 read
  // at 940 gives 60, and a refresh already past gives a negative figure.
  const double now = TimeCtrl::GetServerTime();
  for (size_t k = 0; k < kElitesShown; ++k) {
    const BossRefreshInfo* record = GetBossRefreshInfoByBossId(elite_list_[k].boss_id);
    if (record == nullptr) return std::nullopt;
    times[k] = {.status = record->status,
                .next_refresh_time = static_cast<double>(record->next_refresh_time) - now};
  }
  return times;
}

std::vector<BossListRow> BossData::GetSGBossListBySceneId(int scene_id) const {
  std::vector<BossListRow> bosses;
  for (const BossSheetRow& sheet : table_->shanggu_boss_info) {
    if (sheet.type != static_cast<int>(MonsterType::Boss) || sheet.scene_id != scene_id) continue;
    BossListRow entry = MakeRow(sheet);
    entry.layer = sheet.layer;
    bosses.push_back(std::move(entry));
  }
  // The sort is stable, so bosses of equal level keep their sheet order.
  std::ranges::stable_sort(bosses, {}, &BossListRow::boss_level);
  return bosses;
}

// ---- Feixian floors ----

void BossData::SetFeixianBossInfo(const SCFeixianBossInfo& info) {
  feixian_info_ = info;
  // A message with layer 0 replaces the general info but leaves the stored floors as they are.
  if (info.boss_layer != 0) feixian_floors_[info.boss_layer] = info.boss_info_list;
}

// An unknown floor gives an empty list, and records without a positive boss id are left out.
std::vector<FeixianBossRecord> BossData::GetFeixianLayerBossInfo(int floor) const {
  std::vector<FeixianBossRecord> bosses;
  const auto found = feixian_floors_.find(floor);
  if (found == feixian_floors_.end()) return bosses;
  std::ranges::copy_if(found->second, std::back_inserter(bosses),
                       [](const FeixianBossRecord& record) { return record.boss_id > 0; });
  return bosses;
}

}  // namespace corvanth
