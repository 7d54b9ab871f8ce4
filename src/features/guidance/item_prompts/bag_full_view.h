#pragma once

#include "ui/windows/xui_base_view.h"

namespace corvanth {

// Says that the bag is all but full, and leads to the ways of making room.
class BagFullView : public XuiBaseView {
 public:
  BagFullView();

 private:
  void LoadCallBack(int index, int loaded_times) override;
};

}  // namespace corvanth
