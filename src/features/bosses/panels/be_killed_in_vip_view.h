#pragma once

#include "base/handle.h"
#include "features/hud/revive/revive_window.h"

namespace corvanth {

class NumberBar;

// Fallen in a VIP or dabao ground, or in a team dungeon of that kind: a short count-down, then the
// scene's own way back.
class BeKilledInVIPView : public ReviveWindow {
 public:
  BeKilledInVIPView();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  // A revival before the end closes the panel, and its count-down with it. Left running, the end
  // would send a living role out of the VIP hall it paid for and ask for a revival it no longer
  // needs.
  void FuhuoCallback() override { Close(); }

  void DaoJiShi(double seconds);
  void CompleteTime();

  Handle<NumberBar> time_;
};

}  // namespace corvanth
