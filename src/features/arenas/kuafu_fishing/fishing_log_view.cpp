/*
 * Shows the player's own catch, steal counts and steal news in a window of their own. Loading
 * unfolds the shared layout and builds the news list once; each flush then reads everything again
 * from FishingData.
 */
#include "features/arenas/kuafu_fishing/fishing_log_view.h"

#include "base/format.h"
#include "base/maths.h"
#include "framework/constants/colors.h"
#include "framework/language.h"

namespace corvanth {

void ShowStealCounts(const LayoutNodes& nodes, const FishingData& data, bool with_bought) {
  const FishingOtherRow& other = data.GetOtherCfg();
  const int made = data.GetStealFishCount();
  const int bought = with_bought ? data.GetFishingUserInfo().buy_steal_count : 0;
  // Added in 64 bits and clamped, so the sum cannot overflow int. With 3 free, 2 bought and 4 made
  // the label reads 4/5, yet it is red, because the colour compares with the free steals alone.
  const int limit = ClampToInt(int64_t{other.steal_count} + bought);
  nodes.Text("label_steal_num")
      .Set(Format("%d/%d", made, limit), made < other.steal_count ? COLOR3B::YELLOW : COLOR3B::RED);
  nodes.Text("label_the_stolen_num")
      .Set(Format("%d/%d", data.GetBeStealedFishCount(), other.be_stealed_count));
}

FishingLogView::FishingLogView(FishingData& data)
    : XuiBaseView({.name = "FishingLogView",
                   .config_tab = {{"act_fishing_ui_cfg", "layout_fishing_log"}},
                   .texture_path_list = {"res/xui/fishing.png"},
                   .is_modal = true,
                   .is_any_click_close = true}),
      data_(data) {}

FishingLogView::~FishingLogView() = default;

void FishingLogView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  // The pond's window shares the record and keeps it folded away until asked.
  Show("layout_fishing_log", true);
  news_ = Place<ListView<FishingRender>>("ph_news");
}

void FishingLogView::OnFlush(const FlushRequests&, int) {
  ShowFishTally(*this, data_.Tally(data_.GetMainRoleFishInfo()));
  ShowStealCounts(*this, data_, false);
  // The handle is empty until the list has been placed.
  if (ListView<FishingRender>* news = news_.Get()) news->SetDataList(data_.GetBeNewsList());
}

}  // namespace corvanth
