#pragma once

#include "features/hud/parts/hud_piece.h"

namespace corvanth {

class ProgressSprite;

// The network's signal, the device's clock and its battery, above the mini-map box.
class StatusBar : public HudPiece {
 public:
  StatusBar();

 private:
  void Repeat(void (StatusBar::*update)(), double interval);
  void UpdateBarSystemTime();
  void UpdateBarBatteryPercent();
  void UpdateNetworkSignalInfo();

  ProgressSprite& battery_;
};

}  // namespace corvanth
