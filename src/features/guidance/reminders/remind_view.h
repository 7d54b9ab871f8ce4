#pragma once

#include <string>

#include "ui/windows/xui_base_view.h"

namespace corvanth {

class DropMenu;
struct DropMenuEntry;

// One button for each thing that waits for the player.
class RemindView : public XuiBaseView {
 public:
  RemindView();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const FlushRequests&, int index) override;
  DropMenuEntry EntryOf(const std::string& id);

  Handle<DropMenu> menu_;
};

}  // namespace corvanth
