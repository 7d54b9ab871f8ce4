#pragma once

#include <vector>

#include "protocol/common_struct.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// A notice that slides across the top of the screen for each fine item gained, the newest first,
// under a dungeon's count-down when one stands there.
class GetItemTipView : public XuiBaseView {
 public:
  GetItemTipView();

  // It cuts the running notice short.
  void AddItem(const ItemDataWrapper& item);

 private:
  void OpenCallBack() override;
  void OnFlush(const FlushRequests&, int index) override;
  void CloseCallBack(CloseReason) override;

  std::vector<ItemDataWrapper> item_list_;
  float drop_ = 0;  // Below where the window stands, to clear a count-down.
};

}  // namespace corvanth
