#pragma once

#include "features/inventory/bag/disposal_grid.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// Gathers equipment of the chosen qualities and recycles it for Nuwa stones.
class RecycleView : public XuiBaseView {
 public:
  RecycleView();

 private:
  void LoadCallBack(int, int) override;
  void ShowIndexCallBack(int) override { Reset(true); }
  void OpenCallBack() override;
  void OnFlush(const FlushRequests&, int) override;

  ToggleButton& Hook(int color) const;
  void Reset(bool preselects);
  void Choose(int color, bool chosen);
  void AskToRecycle();

  Handle<DisposalGrid> grid_;
};

}  // namespace corvanth
