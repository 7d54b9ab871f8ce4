#pragma once

#include "base/handle.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class JingYanYuCtrl;
class ProgressBar;

// The jade's stored experience against its capacity, the rates by VIP level, today's takes and
// the three ways to take it out.
class JingYanYuView : public XuiBaseView {
 public:
  // The VIP levels of the six rate lines.
  static constexpr int kVipLines[] = {1, 3, 6, 9, 11, 12};

  explicit JingYanYuView(JingYanYuCtrl& ctrl);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int index) override;
  void ReleaseCallBack() override;
  void ShowVipLines();
  void ShowTakes(int64_t cap);
  void OnTake(int mode);
  void AskGold(int mode, int gold);
  void OnVip();

  JingYanYuCtrl& ctrl_;
  Handle<ProgressBar> progress_;
};

}  // namespace corvanth
