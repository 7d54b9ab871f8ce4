/*
 * Lists the rewards the player has earned, a row per turn, and tells its opener when it closes.
 * Each showing refills the list from the shared data, so rewards that arrived since the last
 * showing appear.
 */
#include "features/arenas/night_fight/ye_zhan_wang_cheng_reward_view.h"

#include "framework/language.h"
#include "framework/util/common_data_manager.h"

namespace corvanth {

void AllReWardItemRender::OnFlush() {
  if (!HasData()) return;
  const NightFightEarnedReward& earned = GetData();
  cells_.Fill(earned.row.reward_item);
  Text("lbl_lscs").Set(Lang("YeZhanWangCheng", "Turn", CommonDataManager::GetDaXie(earned.turn)));
}

YeZhanWangChengRewardView::YeZhanWangChengRewardView(const KuafuYeZhanWangChengData& data,
                                                     std::function<void()> on_close)
    : XuiBaseView({.name = "YeZhanWangChengRewardView",
                   .config_tab = {{"kuafu_yezhanwangcheng_ui_cfg", "layout_all_reward"}},
                   .texture_path_list = {"res/xui/yezhanwangcheng.png"},
                   .is_modal = true,
                   .is_async_load = false}),
      data_(data),
      on_close_(std::move(on_close)) {}

YeZhanWangChengRewardView::~YeZhanWangChengRewardView() = default;

void YeZhanWangChengRewardView::LoadCallBack(int, int) {
  list_ = Place<ListView<AllReWardItemRender>>("ph_item_list");
  OnClick("btn_yzwc_reward_close", [this] { Close(); });
}

void YeZhanWangChengRewardView::OnFlush(const FlushRequests&, int) {
  // The list's handle is empty before loading and after release; a flush then does nothing.
  if (ListView<AllReWardItemRender>* list = list_.Get())
    list->SetDataList(data_.GetAllRankReward());
}

// Runs for every close reason. The callback is called untested, and an empty std::function throws,
// so the constructor must be given a callable one.
void YeZhanWangChengRewardView::CloseCallBack(CloseReason) { on_close_(); }

}  // namespace corvanth
