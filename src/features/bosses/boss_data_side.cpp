// The boss lists that no tab of the lobby shows, and the seal attributes of the ShengYin grounds.

#include <algorithm>

#include "features/bosses/boss_data.h"
#include "features/inventory/seals/seal_data.h"

namespace corvanth {

// Built on first use from the sheet, as the other kinds' lists are.
const BossListRow* BossData::GetCrossBossInfoByBossId(int boss_id) const {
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
      cross_bosses_.emplace(cfg.boss_id, std::move(entry));
    }
  }
  const auto found = cross_bosses_.find(boss_id);
  return found == cross_bosses_.end() ? nullptr : &found->second;
}

void BossData::SetRecordCurLayerYeWaiBossInfo(int scene_id,
                                              const std::vector<BossRefreshInfo>& boss_list) {
  yewai_boss_num_[scene_id] = static_cast<int>(std::ranges::count_if(
      boss_list, [](const BossRefreshInfo& record) { return record.next_refresh_time == 0; }));
}

SYBossAttrs BossData::SetSYBossRender() {
  SYBossAttrs attrs;
  const SealData* seals = SealData::TryInstance();
  if (seals == nullptr) return attrs;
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
