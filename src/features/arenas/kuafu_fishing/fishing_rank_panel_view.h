#pragma once

#include "base/handle.h"
#include "features/arenas/kuafu_fishing/fishing_data.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// A band of the score ranking and what it earns.
class FishingRankPanelItemRender : public UnmarkedRender<FishRankRewardRow> {
 public:
  static constexpr int kCells = 4;

  // The band's caption: one rank, a range, or "rank N and below" for the last band.
  static std::string RankName(const FishRankRewardRow& row, bool is_last);

 protected:
  void OnFlush() override;
};

// What each band of the fishing ranking earns.
class FishingRankPanelView : public XuiBaseView {
 public:
  FishingRankPanelView();
  ~FishingRankPanelView() override;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushRequests&, int) override;
  void ReleaseCallBack() override { list_ = {}; }

  Handle<ListView<FishingRankPanelItemRender>> list_;
};

}  // namespace corvanth
