#pragma once

#include <memory>

#include "base/singleton.h"
#include "base/token.h"
#include "features/dungeons/team_tower/team_climb_tower_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class TeamClimbTowerEnterView;

// The climbing tower for teams: its entry window, which the tower's place on the world map opens
// for heroes high enough; the run the server reports; and the tower's info view over its scene,
// which the tower's scene logic opens and closes.
class TeamClimbTowerCtrl : public BaseController, public Singleton<TeamClimbTowerCtrl> {
 public:
  TeamClimbTowerCtrl();
  ~TeamClimbTowerCtrl() override;

  // The entry window, or the reason a hero below the tower's level may not go.
  void OpenEnterView();

  void OpenInfoView();
  void CloseInfoView();
  bool IsInfoViewOpen() const { return info_view_.Active(); }

 private:
  void FlushInfoView() const;

  TeamClimbTowerData data_;
  std::unique_ptr<TeamClimbTowerEnterView> enter_view_;
  Token info_view_;
  // Redraws the time left once a second while the view stands.
  Token ticker_;
};

}  // namespace corvanth
