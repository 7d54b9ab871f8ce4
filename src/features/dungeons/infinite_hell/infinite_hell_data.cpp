/*
 * Keeps the last scene message's fields and looks up rows in the realm's table, answering null
 * where there is none.
 */
#include "features/dungeons/infinite_hell/infinite_hell_data.h"

#include <algorithm>

namespace corvanth {

void InfiniteHellData::SetWuJinShenYuSceneInfo(const SCWuJinShenYuSceneInfo& info) {
  scene_info_.cur_level = info.cur_level;
  scene_info_.boss_status = info.boss_status;
  scene_info_.boss_id = info.boss_id;
}

const WuJinShenYuOtherRow* InfiniteHellData::GetWuJinShenYuOtherCfg() const {
  const auto& rows = table_->other;
  return rows.empty() ? nullptr : &rows.front();
}

const WuJinBossSceneRow* InfiniteHellData::GetWuJinShenYuCfgByBossLayer(int layer) const {
  const auto& rows = table_->wujin_boss_scene_cfg;
  // Takes the first row whose boss_layer matches. Null is an expected answer: the panel asks for
  // the layer after the last one.
  const auto found = std::ranges::find(rows, layer, &WuJinBossSceneRow::boss_layer);
  return found != rows.end() ? &*found : nullptr;
}

}  // namespace corvanth
