#pragma once

#include "ui/windows/xui_base_view.h"

namespace corvanth {

// The farm's rules at the left of the screen: how many plots a player may sow, the hours when a
// harvest counts double, and the table's own account of the event.
class FunnyFarmInfoView : public XuiBaseView {
 public:
  FunnyFarmInfoView();

 private:
  void OnFlush(const FlushRequests& requests, int index) override;
};

}  // namespace corvanth
