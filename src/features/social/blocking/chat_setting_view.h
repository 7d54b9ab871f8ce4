#pragma once

#include <map>

#include "protocol/chat.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// Mutes whole channels, until the game is next started.
class ChatSetting : public XuiBaseView {
 public:
  ChatSetting();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void MaskChannelMsg(CHANNEL_TYPE type);

  // What this window set last for each channel, kept through releases of its nodes.
  std::map<CHANNEL_TYPE, bool> msg_tag_;
};

}  // namespace corvanth
