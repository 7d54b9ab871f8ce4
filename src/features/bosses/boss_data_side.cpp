// The boss lists that no tab of the lobby shows, and the seal attributes of the ShengYin grounds.

#include <algorithm>

#include "features/bosses/boss_data.h"
#include "features/inventory/seals/seal_data.h"
#include "framework/time_ctrl.h"

namespace corvanth {

// Built on first use from the sheet, as the other kinds' lists are.
const BossListRow* BossData::GetCrossBossInfoByBossId(int boss_id) const {
  // An empty map stands for "not built yet", so the sheet is walked once and later calls go
  // straight to the lookup; a sheet without rows is walked again on each call.
  if (cross_bosses_.empty()) {
    for (const CrossBossCfgRow& cfg : cross_table_->boss_cfg) {
      BossListRow entry = MakeRow({.boss_id = cfg.boss_id,
                                   .scene_id = cfg.scene_id,
                                   .x_pos = cfg.flush_pos_x,
                                   .y_pos = cfg.flush_pos_y,
                                   .level = cfg.layer,
                                   .max_delta_level = cfg.max_delta_level,
                                   .drop_item_list = cfg.drop_item_list,
                                   .big_icon = cfg.big_icon,
                                   .view_resouce = cfg.view_resouce,
                                   .adjust_x = cfg.adjust_x,
                                   .adjust_height = cfg.adjust_height,
                                   .scale = cfg.scale});
      entry.layer = cfg.layer;
      entry.index = cfg.boss_index;
      // emplace keeps the first row of a boss id: a later row with the same id is dropped, not
      // merged. The pointer returned below points into this map, which goes on owning the row.
      cross_bosses_.emplace(cfg.boss_id, std::move(entry));
    }
  }
  const auto found = cross_bosses_.find(boss_id);
  return found == cross_bosses_.end() ? nullptr : &found->second;
}

namespace {

// The clock is not consulted: a boss counts as alive on a refresh time of exactly 0, so one whose
// time has already passed still counts as dead until a new list is set.
int AliveIn(const std::vector<BossRefreshInfo>& boss_list) {
  return static_cast<int>(std::ranges::count_if(
      boss_list, [](const BossRefreshInfo& record) { return record.next_refresh_time == 0; }));
}

}  // namespace

void BossData::SetRecordCurLayerGuaJiBossInfo(const std::vector<BossRefreshInfo>& boss_list) {
  guaji_alive_ = AliveIn(boss_list);
}

void BossData::SetRecordCurLayerBossInfo(const std::vector<BossRefreshInfo>& boss_list) {
  cur_layer_alive_ = AliveIn(boss_list);
}

void BossData::SetCaveBossLayerInfo(int layer, std::vector<CaveBossEntry> boss_list) {
  if (layer < 1) return;
  // Layers count from 1 and the vector only grows. Layer 3 arriving first makes three entries, the
  // first two with no bosses yet; layer 1 arriving later fills its own place and leaves layer 3
  // alone.
  if (static_cast<int>(cave_layers_.size()) < layer) cave_layers_.resize(layer);
  cave_layers_[static_cast<size_t>(layer - 1)].boss_list = std::move(boss_list);
}

// Each of these four setters replaces its whole list. An empty list is stored too, which
// SideRefreshTimes tells apart from a list that never came.
void BossData::SetBossCampRefreshInfo(std::vector<BossRefreshInfo> list) {
  side_lists_[BossSideList::kCamp] = std::move(list);
}
void BossData::SetBossShituRefreshInfo(std::vector<BossRefreshInfo> list) {
  side_lists_[BossSideList::kShitu] = std::move(list);
}
void BossData::SetXianTongRefreshInfo(std::vector<BossRefreshInfo> list) {
  side_lists_[BossSideList::kXianTong] = std::move(list);
}
void BossData::SetManHuangRefreshInfo(std::vector<BossRefreshInfo> list) {
  side_lists_[BossSideList::kManHuang] = std::move(list);
}

std::optional<std::vector<BossRefreshTime>> BossData::GetBossCampRefreshInfo() const {
  return SideRefreshTimes(BossSideList::kCamp);
}
std::optional<std::vector<BossRefreshTime>> BossData::GetBossShituRefreshInfo() const {
  return SideRefreshTimes(BossSideList::kShitu);
}
std::optional<std::vector<BossRefreshTime>> BossData::GetBossXianTongRefreshInfo() const {
  return SideRefreshTimes(BossSideList::kXianTong);
}
std::optional<std::vector<BossRefreshTime>> BossData::GetBossManHuangRefreshInfo() const {
  return SideRefreshTimes(BossSideList::kManHuang);
}

std::optional<std::vector<BossRefreshTime>> BossData::SideRefreshTimes(BossSideList list) const {
  const auto kept = side_lists_.find(list);
  // No value means the list was never set; an empty vector means it was set but gave no rows.
  if (kept == side_lists_.end()) return std::nullopt;
  // Read once for the whole list, so bosses with equal refresh times get equal times left and tie
  // in the sort.
  const auto now = static_cast<int64_t>(TimeCtrl::GetServerTime());
  std::vector<BossRefreshTime> times;
  for (const BossRefreshInfo& boss : kept->second) {
    const MonsterRow* monster = GetMonsterInfo(boss.boss_id);
    if (monster == nullptr) continue;
    // The time left may be negative. With now at 1000, a boss due at 1060 gives 60 and a living
    // one, stored as 0, gives -1000, so living bosses sort to the front.
    times.push_back({.name = monster->name, .time = boss.next_refresh_time - now});
  }
  // Stable, so bosses that tie, as all living ones do, keep the order of the stored list.
  std::ranges::stable_sort(times, {}, &BossRefreshTime::time);
  return times;
}

// The plain rule would also ask the HUD to redraw its treasure-realm task here. That redraw
// only refreshes the HUD's treasure-realm panel where one exists, and this HUD builds none (no
// message fills these pages either), so the call could only ever do nothing and is not made.
void BossData::SetDabaoMapBossInfo(std::vector<BossRefreshInfo> boss_list) {
  // A page's number is its order of arrival, from 1; an empty list takes no number.
  if (!boss_list.empty()) dabao_pages_.push_back(std::move(boss_list));
}

int BossData::GetRecordDabaoRemainBossNumByPage(int page) const {
  const std::vector<BossRefreshInfo>* kept = At(dabao_pages_, page - 1);
  // -1 says there is no such page, while 0 says its bosses are all dead.
  return kept == nullptr ? -1 : AliveIn(*kept);
}

std::vector<BossRefreshInfo> BossData::GetDabaoMapCurBossListByPage(int page) const {
  const std::vector<BossRefreshInfo>* kept = At(dabao_pages_, page - 1);
  return kept == nullptr ? std::vector<BossRefreshInfo>{} : *kept;
}

void BossData::SetRecordCurLayerYeWaiBossInfo(int scene_id,
                                              const std::vector<BossRefreshInfo>& boss_list) {
  yewai_boss_num_[scene_id] = AliveIn(boss_list);
}

std::map<std::string, int64_t> BossData::GetShenyingShuxin() {
  std::map<std::string, int64_t> totals;
  const SealData* seals = SealData::TryInstance();
  if (seals == nullptr) return totals;
  // A key that occurs twice is summed: 100 and 50 under one key give 150.
  for (const SealAttr& attr : seals->GetSealTotalAttr())
    totals[std::string(attr.key)] += attr.value;
  return totals;
}

SYBossAttrs BossData::SetSYBossRender() {
  SYBossAttrs attrs;
  const SealData* seals = SealData::TryInstance();
  if (seals == nullptr) return attrs;
  // Ties each seal key to its field; keys not listed here are passed over. A further attribute
  // needs a line here, a field in SYBossAttrs and its own subtraction in GetSYBossRender.
  const std::pair<std::string_view, int64_t SYBossAttrs::*> fields[] = {
      {"yaolichuantou", &SYBossAttrs::yaolichuantou},
      {"yaolidikang", &SYBossAttrs::yaolidikang},
      {"molichuantou", &SYBossAttrs::molichuantou},
      {"molidikang", &SYBossAttrs::molidikang},
      {"shenlichuantou", &SYBossAttrs::shenlichuantou},
      {"shenlidikang", &SYBossAttrs::shenlidikang}};
  for (const SealAttr& attr : seals->GetSealTotalAttr()) {
    for (const auto& [key, field] : fields) {
      if (attr.key == key) attrs.*field += attr.value;
    }
  }
  return attrs;
}

}  // namespace corvanth
