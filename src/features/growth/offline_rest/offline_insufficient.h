#pragma once

#include "base/handle.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;

// Little offline time is left: a note at the screen's right edge that goes by itself.
class OffLineInsufficient : public XuiBaseView {
 public:
  // It closes after this many seconds.
  static constexpr double kShownSeconds = 7;

  OffLineInsufficient();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const FlushRequests&, int index) override;
  void OnLook();

  Handle<BaseCell> cell_;
};

}  // namespace corvanth
