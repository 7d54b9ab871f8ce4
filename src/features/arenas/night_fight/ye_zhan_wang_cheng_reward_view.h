#pragma once

#include <functional>

#include "base/handle.h"
#include "features/arenas/night_fight/kuafu_ye_zhan_wang_cheng_data.h"
#include "features/common/items/reward_cells.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// What one turn earned: the turn, in words, and the band's rewards. Rows are not chosen.
class AllReWardItemRender : public BaseRender<NightFightEarnedReward> {
 public:
  const RewardCells& Cells() const { return cells_; }

 protected:
  void CreateChild() override { cells_.Create(*this); }
  void OnFlush() override;
  Node* CreateSelectEffect() override { return nullptr; }

 private:
  RewardCells cells_;
};

// What the player earned turn by turn, opened from the HUD's tip once the fight reports its
// places. Closing it takes the tip away.
class YeZhanWangChengRewardView : public XuiBaseView {
 public:
  YeZhanWangChengRewardView(const KuafuYeZhanWangChengData& data, std::function<void()> on_close);
  ~YeZhanWangChengRewardView() override;

  ListView<AllReWardItemRender>* List() const { return list_.Get(); }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushRequests& requests, int index) override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override { list_ = {}; }

  const KuafuYeZhanWangChengData& data_;
  std::function<void()> on_close_;
  Handle<ListView<AllReWardItemRender>> list_;
};

}  // namespace corvanth
