#pragma once

#include "base/handle.h"
#include "features/arenas/kuafu_fishing/fishing_data.h"
#include "features/arenas/kuafu_fishing/fishing_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// The player's catch and the steal news on their own, closed by any tap.
class FishingLogView : public XuiBaseView {
 public:
  explicit FishingLogView(FishingData& data);
  ~FishingLogView() override;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushRequests&, int) override;
  void ReleaseCallBack() override { news_ = {}; }

  FishingData& data_;
  Handle<ListView<FishingRender>> news_;
};

// The steal counts under a tally: made against the free ones, or with the bought ones too, yellow
// until the free ones are used; suffered against the most one can suffer.
void ShowStealCounts(const LayoutNodes& nodes, const FishingData& data, bool with_bought);

}  // namespace corvanth
