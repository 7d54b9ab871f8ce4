#pragma once

#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class ModelAnimate;
class NumberBar;

// The daily-work level's sword image, its two rewards and its power, with the claim of its
// reward.
class BiZuoUpView : public XuiBaseView {
 public:
  BiZuoUpView();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void OnClaim();

  Handle<BaseCell> cell_1_;
  Handle<BaseCell> cell_2_;
  Handle<ModelAnimate> display_;
  Handle<NumberBar> power_;
};

}  // namespace corvanth
