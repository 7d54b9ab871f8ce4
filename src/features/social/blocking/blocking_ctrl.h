#pragma once

#include "features/social/blocking/blacklist_view.h"
#include "features/social/blocking/chat_setting_view.h"
#include "framework/base_controller.h"

namespace corvanth {

// Gives chat the windows that block players and mute channels. Open them through ChatSeams.
class BlockingCtrl : public BaseController {
 public:
  BlockingCtrl();

 private:
  AddBlacklistView add_blacklist_view_;
  BlacklistView blacklist_view_{add_blacklist_view_};
  ChatSetting setting_view_;
};

}  // namespace corvanth
