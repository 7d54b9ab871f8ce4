#pragma once

#include "base/token.h"
#include "features/bosses/panels/be_killed_in_vip_view.h"
#include "features/bosses/panels/be_killed_view.h"
#include "features/bosses/panels/boss_elite_view.h"
#include "features/bosses/panels/dabao_boss_angry_view.h"
#include "features/bosses/panels/dabao_boss_drive_view.h"
#include "features/bosses/panels/fatigue_count_time_view.h"

namespace corvanth {

class BossData;

// The panels of the boss grounds and of a death there, made once and reused. It hands the revive
// panels to the revive controller, and lists every panel for the tour and the developer routes.
class BossPanels {
 public:
  explicit BossPanels(BossData& data);

  BeKilledView be_killed;
  BeKilledInVIPView vip_killed;
  FatigueCountTimeView fatigue;
  DabaoBossAngryView angry;
  DabaoBossDriveView drive;
  BossEliteView elite;

  // Says why the player was put out of that ground. While it shows, it is left as it is.
  void OpenDrive(SceneType scene_type);

  // The sacred ground's hurt shares in place of the task list, for as long as the token lives.
  Token CreateAscriptionView() const;
  void UpdateAscription() const;

 private:
  void RegisterRevivePanels();
  void RegisterSamples();

  void ShowSampleAscription();

  BossData& data_;
  Token sample_ascription_;
  Scope scope_;
};

}  // namespace corvanth
