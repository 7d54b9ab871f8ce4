#pragma once

#include "base/handle.h"
#include "features/hud/revive/revive_window.h"

namespace corvanth {

class NumberBar;

// Fallen in a VIP or dabao ground, or in a team dungeon of that kind: a short count-down, then the
// scene's own way back. A revival before its end changes nothing: the count-down runs on.
class BeKilledInVIPView : public ReviveWindow {
 public:
  BeKilledInVIPView();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void FuhuoCallback() override {}

  void DaoJiShi(double seconds);
  void CompleteTime();

  Handle<NumberBar> time_;
};

}  // namespace corvanth
