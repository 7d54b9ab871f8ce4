#pragma once

#include "ui/windows/xui_base_view.h"

namespace corvanth {

// The cost of entering a VIP ground, kept as a window of its own for a later price list. Nothing
// in the game fills it yet: its list stays empty and the window says so.
class VipEnterConsumView : public XuiBaseView {
 public:
  VipEnterConsumView();
  ~VipEnterConsumView() override;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;
  // The rows of the price list; there are none to make.
  void CreateRecordList();
};

}  // namespace corvanth
