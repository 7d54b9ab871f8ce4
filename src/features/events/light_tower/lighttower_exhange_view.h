#pragma once

#include "base/handle.h"
#include "features/events/light_tower/light_tower_data.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class AnimateSprite;
class BaseCell;

// A draw-count reward: its prize, the draw count against the count it needs, and its claim.
class LightTowerExchangeItemRender : public BaseRender<LightTowerDrawRewardRow> {
 public:
  explicit LightTowerExchangeItemRender(const LightTowerData& data) : data_(data) {}

 private:
  void CreateChild() override;
  void OnFlush() override;
  void OnClickBtnExchangeReward() const;

  const LightTowerData& data_;
  Handle<BaseCell> reward_cell_;
  Handle<AnimateSprite> btn_effect_;
};

// The draw-count rewards, with how far the role's draws have come towards each.
class LighttowerExhangeView : public XuiBaseView {
 public:
  explicit LighttowerExhangeView(const LightTowerData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override { exchange_item_list_ = {}; }

  const LightTowerData& data_;
  Handle<GridScroll<LightTowerExchangeItemRender>> exchange_item_list_;
};

}  // namespace corvanth
