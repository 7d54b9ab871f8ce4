/*
 * Shows the earned rewards as a list: opening the window flushes it, the flush takes the rows anew
 * from the data, and each row draws its own items and turn.
 */
#include "features/arenas/mess_battle/luan_dou_reward_view.h"

#include "framework/language.h"
#include "framework/util/common_data_manager.h"

namespace corvanth {

void LuanDouRewardItemRender::OnFlush() {
  // GetData is read only once the row holds data.
  if (!HasData()) return;
  const LuanDouEarnedReward& earned = GetData();
  cells_.Fill(earned.reward_item);
  Text("lbl_lscs").Set(Lang("YeZhanWangCheng", "Turn", CommonDataManager::GetDaXie(earned.turn)));
}

LuanDouRewardView::LuanDouRewardView(const LuanDouBattleData& data)
    : XuiBaseView({.name = "LuanDouRewardView",
                   .title = Lang("LuanDouBattle", "RewardTitle"),
                   .config_tab = {{"luandou_ui_cfg", "layout_luandou_reward"}},
                   .texture_path_list = {"res/xui/yizhandaodi.png"},
                   .is_modal = true,
                   .is_async_load = false}),
      data_(data) {}

LuanDouRewardView::~LuanDouRewardView() = default;

void LuanDouRewardView::LoadCallBack(int, int) {
  list_ = Place<ListView<LuanDouRewardItemRender>>("ph_luandou_reward_list");
}

void LuanDouRewardView::OnFlush(const FlushRequests&, int) {
  // The handle is empty until LoadCallBack has placed the list and again after ReleaseCallBack, so
  // a flush at such a time does nothing.
  if (ListView<LuanDouRewardItemRender>* list = list_.Get()) {
    list->SetDataList(data_.GetAllRankReward());
  }
}

}  // namespace corvanth
