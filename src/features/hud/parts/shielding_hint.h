#pragma once

#include "features/hud/parts/hud_piece.h"

namespace corvanth {

// The line that says other players are hidden to keep the frame rate up. It is made the first time
// it is asked to show, and kept.
class ShieldingHint : public HudPiece {
 public:
  static constexpr int kZOrder = 100;  // Over the other pieces of the effect layer.

  void SetShieldingDescIconVisble(bool visible);

 private:
  bool made_ = false;
};

}  // namespace corvanth
