#pragma once

#include "features/hud/mainui_icon.h"

namespace corvanth {

// The head panel's way into the experience pool, with the time for which the pool lasts.
class ExpPoolIcon : public MainUiIcon {
 public:
  ExpPoolIcon();

  // Brings the red dot back.
  void CreateExpLevelRemind(bool ends_attention);
  // Only the first call counts.
  void UpdateExpPoolTime(double end_time);

 private:
  void ShowTimeLeft(double seconds);

  bool has_end_time_ = false;
  bool has_called_attention_ = false;
};

}  // namespace corvanth
