#pragma once

#include "base/handle.h"
#include "features/arenas/night_fight/kuafu_ye_zhan_wang_cheng_data.h"
#include "features/common/items/reward_cells.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// A band of places: its badge, the places it spans and what it pays. Rows are not chosen.
class YeZhanWangChengReWardItemRender : public BaseRender<NightFightRewardRow> {
 public:
  const RewardCells& Cells() const { return cells_; }

 protected:
  void CreateChild() override { cells_.Create(*this); }
  void OnFlush() override;
  Node* CreateSelectEffect() override { return nullptr; }

 private:
  RewardCells cells_;
};

// Every band of places of a turn and its rewards, refilled each time it is shown.
class YeZhanWangChengGiftView : public XuiBaseView {
 public:
  explicit YeZhanWangChengGiftView(const KuafuYeZhanWangChengData& data);
  ~YeZhanWangChengGiftView() override;

  // Null until the window is built.
  ListView<YeZhanWangChengReWardItemRender>* List() const { return list_.Get(); }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override { list_ = {}; }

  const KuafuYeZhanWangChengData& data_;
  Handle<ListView<YeZhanWangChengReWardItemRender>> list_;
};

}  // namespace corvanth
