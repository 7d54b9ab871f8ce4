#pragma once

#include "base/token.h"
#include "ui/layout/xui.h"

namespace corvanth {

class EquipmentShenCtrl;

// The melee's panel on the HUD, while the player is in its scene: the indicator of monsters left
// or of the next refresh, the player's damage and the damage ranking.
class ImperialCityFollowPanel : public LayoutPanel {
 public:
  ImperialCityFollowPanel();

  void OnFlush();
};

// Puts the panel on the HUD and takes it off, as the controller asks.
class ImperialCityFollow {
 public:
  explicit ImperialCityFollow(EquipmentShenCtrl& ctrl);

  bool IsOpen() const { return part_.Active(); }

 private:
  void SetOpen(bool open);
  static void Flush();

  Scope scope_;
  Token part_;
};

}  // namespace corvanth
