/*
 * Shows the player's score and honours on the cross boss map and asks for the hop to the cross
 * server when the button is pressed. Opening flushes the window, and the flush reads the data
 * afresh, so a new record needs only another flush to appear.
 */
#include "features/arenas/kuafu_allday_map/kuafu_allday_map_buy_view.h"

#include "features/arenas/kuafu_allday_map/kuafu_allday_map_data.h"
#include "framework/language.h"
#include "player/activity/activity_seams.h"
#include "protocol/activity_type.h"

namespace corvanth {

KuafuAllDayMapBuyView::KuafuAllDayMapBuyView(const KuafuAllDayMapData& data)
    : XuiBaseView({.name = "KuafuAllDayMapBuyView",
                   .title = Lang("AllDayMap", "EnterTitle"),
                   .config_tab = {{"kuafu_allday_map_ui_cfg", "layout_kfboss_enter"}},
                   .is_modal = true,
                   .is_async_load = false}),
      data_(data) {}

// The hop closes every window once the cross server takes the player.
void KuafuAllDayMapBuyView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  OnClick("btn_enter_scene",
          [] { ActivitySeams::Instance().cross_start(ACTIVITY_TYPE::KF_BOSS, 0); });
}

// Shows all four values or none of them.
void KuafuAllDayMapBuyView::OnFlush(const FlushRequests&, int) {
  // The controller flushes this window at each record without asking whether it is open, so its
  // labels may not exist yet.
  if (FindNode("label_cur_score") == nullptr) return;
  const KuafuAllDayMapData::PlayerInfo info = data_.GetCrossBossPlayerInfo();
  // Honours can be stored alone through SetHonorAndEliteHonor; while the score is still unknown,
  // the labels then keep the text they have.
  if (!info.score || !info.revives_left || !info.honor || !info.elite_honor) return;
  Text("label_cur_score").Set(std::to_string(*info.score));
  Text("label_cur_honor").Set(std::to_string(*info.honor));
  Text("label_cur_elite_honor").Set(std::to_string(*info.elite_honor));
}

void KuafuAllDayMapBuyView::CloseCallBack(CloseReason) {
  if (on_close_) on_close_();
}

}  // namespace corvanth
