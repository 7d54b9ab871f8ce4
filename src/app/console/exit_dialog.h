#pragma once

#include "base/token.h"

namespace corvanth {

// Asks whether to leave the game when the back key finds no window to close.
class ExitDialog {
 public:
  ExitDialog();

 private:
  void OnKeypad();
  void Toggle();

  Token end_game_alert_;
  Scope scope_;
};

}  // namespace corvanth
