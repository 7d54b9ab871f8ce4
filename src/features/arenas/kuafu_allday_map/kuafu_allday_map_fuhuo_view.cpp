/*
 * Fills the revive window at each opening from the stored revives and killer's name; nothing here
 * redraws it while it stays open.
 */
#include "features/arenas/kuafu_allday_map/kuafu_allday_map_fuhuo_view.h"

#include "features/arenas/kuafu_allday_map/kuafu_allday_map_data.h"
#include "framework/language.h"
#include "ui/widgets/button.h"

namespace corvanth {

KuafuAllDayMapFuhuoView::KuafuAllDayMapFuhuoView(const KuafuAllDayMapData& data)
    : XuiBaseView({.name = "KuafuAllDayMapFuhuoView",
                   .title = Lang("AllDayMap", "FuhuoTitle"),
                   .config_tab = {{"kuafu_allday_map_ui_cfg", "layout_kfboss_fuhuo"}},
                   .is_modal = true,
                   .is_async_load = false}),
      data_(data) {}

void KuafuAllDayMapFuhuoView::OpenCallBack() {
  const KuafuAllDayMapData::PlayerInfo info = data_.GetCrossBossPlayerInfo();
  // With 2 left the button is enabled and with 0 it is disabled; an unknown count leaves its state
  // alone.
  if (info.revives_left) Button("btn_fuhuo").SetEnabled(*info.revives_left > 0);
  const std::optional<std::string>& killer = data_.GetKillerName();
  // Without a stored killer the nameless text takes the name's place.
  Text("label_killer").Set(Lang("Fuhuo", "FuHuoTips", killer.value_or(Lang("Fuhuo", "Nameless"))));
}

}  // namespace corvanth
