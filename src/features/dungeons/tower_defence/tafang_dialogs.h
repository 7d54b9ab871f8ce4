#pragma once

#include "base/handle.h"
#include "features/common/items/base_cell.h"
#include "features/dungeons/hall/copper_dialogs.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class DefenseFbCtrl;

// Buys one more tower-defence entry for gold, as often as the VIP level allows in a day.
class TaFangBuyView : public XuiBaseView {
 public:
  explicit TaFangBuyView(DefenseFbCtrl& ctrl);

  void OnClinkBuyCount();
  void OnClinkCancelHandler() { Close(); }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override { Flush(); }
  void OnFlush(const FlushRequests& requests, int index) override;

  DefenseFbCtrl& ctrl_;
  VipBuyBoxes boxes_;
};

// Sweeps the tower defence for a sweep item, optionally calling 1 to 10 extra bosses for gold.
// The choices stay in the hall's model; they start anew whenever the dialog is built.
class TaFangSweepMsgView : public XuiBaseView {
 public:
  static constexpr int kMaxBosses = 10;

  explicit TaFangSweepMsgView(DefenseFbCtrl& ctrl);

  void OnClinkOkHandler();
  void OnClickCancel() { Close(); }
  void OnClickBossPlusMinus(bool up);
  void OnClickCheckBox();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override { Flush(); }
  void OnFlush(const FlushRequests& requests, int index) override;
  void ShowBossCount(int count);

  DefenseFbCtrl& ctrl_;
  Handle<BaseCell> cell_;
};

}  // namespace corvanth
