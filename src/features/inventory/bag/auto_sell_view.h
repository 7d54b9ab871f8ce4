#pragma once

#include "features/inventory/bag/disposal_grid.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// Sells the knapsack's low equipment, and holds the switch that has the server do so on pick-up.
class RoleBagAutoSell : public XuiBaseView {
 public:
  RoleBagAutoSell();

 private:
  void LoadCallBack(int, int) override;
  void ShowIndexCallBack(int) override;
  void OpenCallBack() override;
  void OnFlush(const FlushRequests&, int) override;
  void CloseCallBack(CloseReason) override;

  void SellAll();

  Handle<DisposalGrid> grid_;
};

}  // namespace corvanth
