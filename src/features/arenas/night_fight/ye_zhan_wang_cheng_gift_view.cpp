/*
 * Shows which reward items each band of places pays, one list row per band. Loading places the
 * list and wires the close button; each showing then flushes, which hands the list the current
 * rank rewards, and every row draws itself from its own data.
 */
#include "features/arenas/night_fight/ye_zhan_wang_cheng_gift_view.h"

#include <string>

#include "framework/language.h"
#include "framework/resources/ui_folders.h"

namespace corvanth {

// The badge counts list rows from 1 and skips the first picture: the first band wears badge 2.
void YeZhanWangChengReWardItemRender::OnFlush() {
  if (!HasData()) return;
  const NightFightRewardRow& row = GetData();
  cells_.Fill(row.reward_item);
  const std::string badge = "icon_rank_" + std::to_string(int64_t{GetIndex()} + 1);
  Image("img_rankbg").SetPicture(ResPath::GetYeZhanWangCheng(badge));
  // Places are stored from 0 and shown from 1: min_rank 0 and max_rank 2 read as 1 and 3. Adding
  // in 64 bits keeps the largest int from overflowing.
  Text("lbl_lscs")
      .Set(Lang("YeZhanWangCheng", "Frequency", int64_t{row.min_rank} + 1,
                int64_t{row.max_rank} + 1));
}

YeZhanWangChengGiftView::YeZhanWangChengGiftView(const KuafuYeZhanWangChengData& data)
    : XuiBaseView({.name = "YeZhanWangChengGiftView",
                   .config_tab = {{"kuafu_yezhanwangcheng_ui_cfg", "layout_see_reward"}},
                   .texture_path_list = {"res/xui/yezhanwangcheng.png"},
                   .is_modal = true,
                   .is_async_load = false}),
      data_(data) {}

YeZhanWangChengGiftView::~YeZhanWangChengGiftView() = default;

void YeZhanWangChengGiftView::LoadCallBack(int, int) {
  list_ = Place<ListView<YeZhanWangChengReWardItemRender>>("ph_item_list");
  OnClick("btn_yzwc_gift_close", [this] { Close(); });
}

void YeZhanWangChengGiftView::OnFlush(const FlushRequests&, int) {
  if (ListView<YeZhanWangChengReWardItemRender>* list = list_.Get()) {
    list->SetDataList(data_.GetRankReward());
  }
}

}  // namespace corvanth
