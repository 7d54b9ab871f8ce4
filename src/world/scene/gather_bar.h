#pragma once

#include "base/singleton.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class ProgressBar;

// The bar that fills while the main role gathers. The scene owns it.
class GatherBar : public XuiBaseView, public Singleton<GatherBar> {
 public:
  GatherBar();

  // Fills from empty in that many seconds. The bar must be open.
  void SetGatherTime(double seconds);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;

  Handle<ProgressBar> bar_;
};

}  // namespace corvanth
