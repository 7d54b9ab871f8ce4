#pragma once

#include "base/token.h"
#include "features/hud/parts/hud_piece.h"

namespace corvanth {

class LayoutPanel;

// The bubble beside the welfare icon that shows what the seven-day welfare gives today. It is up
// for ten seconds, then away for an hour, while the day is one of the first four; it asks
// Hud::seven_day_welfare for the day.
class WelfareHint : public HudPiece {
 public:
  static constexpr double kShownSeconds = 10;
  static constexpr double kAwaySeconds = 3600;

  // Looks at the welfare's day again, and puts the bubble up for its ten seconds.
  void OnWelfareShowDescIcon();
  // Whether the bubble wishes to be up; it shows only in the open world.
  void SetWelfareShowDescIconVisble(bool wished);

 private:
  void Close();
  void Fill(LayoutPanel& bubble) const;

  bool layout_welfare_show_close_ = true;  // The wish.
  int day_ = 0;
  bool is_ready_ = false;
  Token bubble_;
  Token welfare_hide_;
  Token welfare_show_;
};

}  // namespace corvanth
