#pragma once

#include "ui/windows/xui_base_view.h"

namespace corvanth {

// A card beside the HUD's first top-up icon that shows the weapon on offer, and soon shrinks away.
class NoticeThreeView : public XuiBaseView {
 public:
  NoticeThreeView();

  void SetData(double close_time);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnClickBuy();

  double close_time_ = 0;
};

}  // namespace corvanth
