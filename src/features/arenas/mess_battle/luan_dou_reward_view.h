#pragma once

#include "base/handle.h"
#include "features/arenas/mess_battle/luan_dou_battle_data.h"
#include "features/common/items/reward_cells.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// What one turn earned: the turn, in words, its band's items and the honour. Rows are not chosen.
class LuanDouRewardItemRender : public BaseRender<LuanDouEarnedReward> {
 public:
  const RewardCells& Cells() const { return cells_; }

 protected:
  void CreateChild() override { cells_.Create(*this); }
  void OnFlush() override;
  Node* CreateSelectEffect() override { return nullptr; }

 private:
  RewardCells cells_;
};

// What the player earned turn by turn in the mess battle, opened from the HUD's tip.
class LuanDouRewardView : public XuiBaseView {
 public:
  explicit LuanDouRewardView(const LuanDouBattleData& data);
  ~LuanDouRewardView() override;

  ListView<LuanDouRewardItemRender>* List() const { return list_.Get(); }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override { list_ = {}; }

  const LuanDouBattleData& data_;
  Handle<ListView<LuanDouRewardItemRender>> list_;
};

}  // namespace corvanth
