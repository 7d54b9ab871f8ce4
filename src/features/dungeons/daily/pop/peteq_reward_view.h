#pragma once

#include "base/handle.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class AnimateSprite;
class BaseCell;
class DailyData;

// One star chest of a weapon dungeon chapter: its two rewards, the stars it needs, and the claim.
class PeteqRewardView : public XuiBaseView {
 public:
  // Of the claim button, where the effect that calls for a claim plays.
  static constexpr Vec2 kEffectOffset{84, 30};

  explicit PeteqRewardView(const DailyData& data);

  // The chest counts from 1 within its chapter.
  void OpenReward(int chapter, int chest);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;

  void OnClickGetReward();
  void ShowClaimEffect(bool shown);

  const DailyData& data_;
  int chapter_ = 0;
  int chest_ = 0;
  Handle<BaseCell> cell1_;
  Handle<BaseCell> cell2_;
  Handle<AnimateSprite> effect_;
};

}  // namespace corvanth
