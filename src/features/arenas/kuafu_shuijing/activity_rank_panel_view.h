#pragma once

#include <string>
#include <vector>

#include "base/handle.h"
#include "features/arenas/kuafu_shuijing/kuafu_shuijing_data.h"
#include "features/common/items/base_cell.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// One item of a rank's reward; its redraw does nothing more than the cell's.
class ActRankRewardItemRender : public BaseCell {};

// A rank's row: the rank picture or text, the reward's items, and the holder's name and score.
// A rank nobody holds shows its template's name and score.
class ActRankPanelItemRender : public UnmarkedRender<CrossShuiJingRankReward> {
 public:
  static constexpr int kRankPictures = 5;

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  void SetUpOnce();

  int set_up_for_ = 0;  // The rank the row was last set up for.
  std::string name_template_;
  std::string score_template_;
  Handle<ListView<ActRankRewardItemRender>> rewards_;
};

// The crystal gathering's ranks with their rewards and holders. It opens only with the rewards it
// is given, and redraws when a new score ranking arrives.
class ActivityRankPanelView : public XuiBaseView {
 public:
  explicit ActivityRankPanelView(const KuafuShuiJingData& data);
  ~ActivityRankPanelView() override;

  // Keeps the rewards and opens.
  void SetRankData(std::vector<CrossShuiJingRankReward> rewards);
  const KuafuShuiJingData& Data() const { return data_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;

  const KuafuShuiJingData& data_;
  std::vector<CrossShuiJingRankReward> rewards_;
  Handle<ListView<ActRankPanelItemRender>> list_;
};

}  // namespace corvanth
