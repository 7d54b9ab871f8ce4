#pragma once

#include "base/handle.h"
#include "features/arenas/kuafu_fishing/fishing_data.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class AnimateSprite;

// A line of the score ranking; the first three wear medals.
class FishingRankItem : public UnmarkedRender<FishingRankRow> {
 protected:
  void OnFlush() override;
};

// The drawer of the score ranking at the right edge beside the pond. A tap on its tab slides it
// in or out; the glow on the tab stays until the player has opened and closed it once.
class FishingRankView : public XuiBaseView {
 public:
  static constexpr double kSlideSeconds = 0.5;

  explicit FishingRankView(const FishingData& data);
  ~FishingRankView() override;

  void ToggleRank();
  bool IsOpenRank() const { return is_open_rank_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushRequests&, int) override;
  void ReleaseCallBack() override;
  void ResizeCallBack() override;
  float ShownX() const;
  float HiddenX() const;

  const FishingData& data_;
  bool is_open_rank_ = false;
  Handle<AnimateSprite> tip_effect_;
  Handle<ListView<FishingRankItem>> list_;
};

}  // namespace corvanth
