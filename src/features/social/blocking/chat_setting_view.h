#pragma once

#include "ui/windows/xui_base_view.h"

namespace corvanth {

// Mutes whole channels, until the game is next started.
class ChatSetting : public XuiBaseView {
 public:
  ChatSetting();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int index) override;
};

}  // namespace corvanth
