#pragma once

#include "features/hud/parts/hud_piece.h"

namespace corvanth {

// The list that drops from the attack-mode button. Any tap closes it.
class AttackModePicker : public HudPiece {
 public:
  AttackModePicker();
  // Refuses in a scene that fixes the mode.
  void Open();

 private:
  void OpenCallback() override;
  void OnResize() override;
  // Marks the row of the mode the server last confirmed.
  void FlushAttackSelectState();

  bool has_rows_ = false;
};

}  // namespace corvanth
