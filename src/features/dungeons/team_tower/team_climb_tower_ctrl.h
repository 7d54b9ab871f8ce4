#pragma once

#include "base/singleton.h"
#include "base/token.h"
#include "features/dungeons/team_tower/team_climb_tower_data.h"
#include "framework/base_controller.h"

namespace corvanth {

// The climbing tower for teams: it keeps the run the server reports and shows the tower's info
// view over its scene, which the tower's scene logic opens and closes.
class TeamClimbTowerCtrl : public BaseController, public Singleton<TeamClimbTowerCtrl> {
 public:
  TeamClimbTowerCtrl();

  void OpenInfoView();
  void CloseInfoView();
  bool IsInfoViewOpen() const { return info_view_.Active(); }

 private:
  void FlushInfoView() const;

  TeamClimbTowerData data_;
  Token info_view_;
  // Redraws the time left once a second while the view stands.
  Token ticker_;
};

}  // namespace corvanth
