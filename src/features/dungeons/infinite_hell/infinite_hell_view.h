#pragma once

#include <vector>

#include "base/handle.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;

// The way into the endless realm: what it gives, its rules, and the door in. The server decides
// whether the player may enter.
class InfiniteHellView : public XuiBaseView {
 public:
  InfiniteHellView();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int index) override;
  void ReleaseCallBack() override { cell_list_.clear(); }

  std::vector<Handle<BaseCell>> cell_list_;
};

}  // namespace corvanth
