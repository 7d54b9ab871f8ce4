#pragma once

#include <functional>

#include "protocol/team_climb_tower.h"
#include "ui/layout/xui.h"

namespace corvanth {

class TeamClimbTowerData;

// The climbing tower's panel over the scene: the layer, the time left, the wardens slain, the
// team's three hardest hitters, and what the layer gives its best fighter and everyone else.
class TeamClimbTowerInfoView : public LayoutPanel {
 public:
  // `run` gives the run to show, the last that the server told.
  TeamClimbTowerInfoView(const TeamClimbTowerData& data, std::function<SCMultiChallengeInfo()> run);

  void OnFlush();

 private:
  const TeamClimbTowerData& data_;
  std::function<SCMultiChallengeInfo()> run_;
};

}  // namespace corvanth
