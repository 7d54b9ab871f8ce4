#pragma once

#include "ui/windows/xui_base_view.h"

namespace corvanth {

class DropMenu;

// One button for each thing that waits for the player.
class RemindView : public XuiBaseView {
 public:
  RemindView();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const FlushRequests&, int index) override;

  Handle<DropMenu> menu_;
};

}  // namespace corvanth
