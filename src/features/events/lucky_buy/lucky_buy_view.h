#pragma once

#include <vector>

#include "base/handle.h"
#include "features/events/lucky_buy/act_lucky_buy_item.h"
#include "features/events/lucky_buy/lucky_wheel.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class AnimateSprite;
class BaseCell;
class LuckyBuyCtrl;

// The lucky buy: a wheel of the batch's eight prizes round its top prize, the price of a share,
// the shares left and bought, the server's winners, and a box that skips the wheel.
class LuckyBuyView : public XuiBaseView {
 public:
  static constexpr int kSelectEffect = 3142;
  static constexpr double kSelectEffectFrame = 0.2;

  explicit LuckyBuyView(LuckyBuyCtrl& ctrl);

  // Rolls to the prize at that position, from 0, then redraws. Nothing while the window is not
  // built: there is no wheel to roll.
  void CheckRewardInfo(int position);
  bool IsRolling() const { return wheel_.IsRolling(); }

 private:
  // A prize on the wheel, and its light.
  struct WheelPlace {
    Handle<ActLuckyBuyItem> item;
    Handle<AnimateSprite> effect;
  };

  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests&, int index) override;
  void ReleaseCallBack() override;

  void CreateRewardItems(int batch);
  void CreateWinnerList();
  void ClickHookHandler();
  void OnClickBtnCheck();
  static void OnClickTips();
  void SendTurningHandler(int place);
  void ShowEffectOnly(int place);
  void SetBuyUsable(bool usable);
  void FlushCounts();

  LuckyBuyCtrl& ctrl_;
  LuckyWheel wheel_;
  std::vector<WheelPlace> places_;
  Handle<BaseCell> reward_cell_;
  Handle<ListView<LuckyBuyerItemRender>> winner_list_;
};

}  // namespace corvanth
