#pragma once

#include "features/hud/revive/revive_window.h"

namespace corvanth {

class NumberBar;
class ProgressSprite;

// The revive panel that is only a ring and the seconds left.
class FuhuoEquipFbView : public ReviveWindow {
 public:
  FuhuoEquipFbView();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;

  void ShowTimeLeft(double seconds);
  void CompleteTime();

  Handle<ProgressSprite> cd_bar_;
  Handle<NumberBar> fuhuo_time_;
};

}  // namespace corvanth
