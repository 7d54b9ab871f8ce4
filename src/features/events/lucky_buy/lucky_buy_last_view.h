#pragma once

#include "ui/windows/xui_base_view.h"

namespace corvanth {

class LuckyBuyCtrl;

// Who won the top prize of the last batch, and what it was. A tap anywhere closes it.
class LuckyBuyLastView : public XuiBaseView {
 public:
  static constexpr int kFontSize = 28;

  explicit LuckyBuyLastView(LuckyBuyCtrl& ctrl);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests&, int index) override;

  LuckyBuyCtrl& ctrl_;
};

}  // namespace corvanth
