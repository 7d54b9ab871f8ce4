#pragma once

#include "base/handle.h"
#include "features/common/items/base_cell.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// The honour hall's entry window: the activity's rewards and opening time, the rules, and the
// button that hops to the tower. The server decides whether the hop goes ahead.
class KuafuHonorhallBuy : public XuiBaseView {
 public:
  static constexpr int kRewardCells = 2;
  static constexpr float kCellSpacing = 100;

  KuafuHonorhallBuy();
  ~KuafuHonorhallBuy() override;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void ReleaseCallBack() override;
  static void OnClickAction();

  Handle<BaseCell> cells_[kRewardCells];
};

}  // namespace corvanth
