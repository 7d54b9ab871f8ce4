/*
 * Fills the finish panel from the stored standing and puts up the painting for the player's
 * profession, which is chosen anew whenever the panel is shown.
 */
#include "features/arenas/kuafu_allday_map/kuafu_allday_map_finish.h"

#include "features/arenas/kuafu_allday_map/kuafu_allday_map_data.h"
#include "player/role/role_data.h"

namespace corvanth {
KuafuAllDayMapFinish::KuafuAllDayMapFinish(const KuafuAllDayMapData& data)
    : XuiBaseView({.name = "KuafuAllDayMapFinish",
                   .config_tab = {{"kuafu_allday_map_ui_cfg", "layout_activity_finish"}},
                   .is_modal = true,
                   .is_any_click_close = true,
                   .is_async_load = false}),
      data_(data) {}

void KuafuAllDayMapFinish::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  painting_.Add(GetNode("layout_activity_finish"));
  // This class has no open callback that flushes, so the labels of a new layout are filled here.
  Flush();
}

void KuafuAllDayMapFinish::ShowIndexCallBack(int) { painting_.Show(RoleData::Vo().prof); }

void KuafuAllDayMapFinish::OnFlush(const FlushRequests&, int) {
  const KuafuAllDayMapData::PlayerInfo info = data_.GetCrossBossPlayerInfo();
  // Each value stands alone: an unknown one leaves its label as it is and the others are still
  // shown, unlike the entry, which needs them all.
  if (info.score) Text("label_txt1_cont").Set(std::to_string(*info.score));
  if (info.honor) Text("label_txt3_cont").Set(std::to_string(*info.honor));
  if (info.elite_honor) Text("label_txt4_cont").Set(std::to_string(*info.elite_honor));
}

}  // namespace corvanth
