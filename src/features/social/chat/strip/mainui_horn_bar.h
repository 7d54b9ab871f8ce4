#pragma once

#include "features/social/chat/chat_msg_info.h"
#include "ui/layout/xui.h"

namespace corvanth {

class HornTicker;

// Rolls the newest horn over the HUD for a while, above the chat strip.
class MainuiHornBar : public Node {
 public:
  MainuiHornBar();

 private:
  void OnResize() override;
  void OpenHorn(const ChatLine& horn);
  void RollAgainAndAgain(const ChatLine& horn);

  LayoutPanel* bar_;
  HornTicker* ticker_;
};

}  // namespace corvanth
