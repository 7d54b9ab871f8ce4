#pragma once

#include <vector>

#include "base/handle.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class InfiniteHellData;

// The panel at the left edge inside the endless realm: the layer, its boss and whether it lives,
// and what the next layer gives and takes. It folds off the edge, leaving its arrow.
class InfiniteHellTask : public XuiBaseView {
 public:
  explicit InfiniteHellTask(const InfiniteHellData& data);

  bool IsExpanded() const { return is_open_task_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests&, int index) override;
  void ReleaseCallBack() override;

  void FlushNextLayer(int next_layer);
  void FlushBoss(int boss_id, int boss_status);
  void Toggle();
  // Where the root stands with its left edge at that x.
  Vec2 RootAt(float left) const;
  void WalkToBoss() const;
  void WalkToExit() const;

  const InfiniteHellData& data_;
  bool is_open_task_ = true;
  Size screen_;
  float bg_width_ = 0;
  std::vector<Handle<BaseCell>> reward_cell_;
};

}  // namespace corvanth
