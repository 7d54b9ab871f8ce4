#pragma once

#include <optional>
#include <string_view>

#include "protocol/mess_battle.h"
#include "world/logic/cross_server_logics.h"

namespace corvanth {

// The mess battle's scene on the cross server: every other role is an enemy. Entering closes the
// windows, puts the follow panel on the HUD, asks for the attack mode that strikes everyone and
// tells whether the boss stands; leaving gives back the mode the role came with. Automatic battle
// seeks roles first. In the last seconds before a redistribution the time left is counted down in
// the middle of the screen, except in the last turn.
class LuanDouBattleSceneLogic : public CrossServerMemberLogic {
 public:
  static constexpr std::string_view kNextWaveKey = "luandou_fb_next_wave";
  // The badge shows from this many seconds before the redistribution.
  static constexpr double kBadgeSeconds = 11;

  LuanDouBattleSceneLogic();
  ~LuanDouBattleSceneLogic() override;

  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;

  // After each role-info push.
  void SetLuanDouViewTime(const SCMessBattleRoleInfo& info);
  // Shows the badge for a redistribution due in that many seconds, or hides it.
  void OpenNextWaveCountDown(double remaining, int turn);

  const SceneCountDownBadge& Badge() const { return next_wave_countdown_ui_; }
  std::optional<int> KeptMode() const { return before_act_mode_.Mode(); }

 private:
  KeptAttackMode before_act_mode_;
  SceneCountDownBadge next_wave_countdown_ui_;
};

}  // namespace corvanth
