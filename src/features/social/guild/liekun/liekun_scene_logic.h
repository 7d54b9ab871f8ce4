#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "world/logic/cross_server_logics.h"

namespace corvanth {

// The guilds' hunting ground on the cross server. The role fights in guild mode for the stay and
// gets its own mode back on leaving; the follow panel stands on the HUD meanwhile. Automatic
// battle turns on a nearby enemy role when nothing is targeted, keeps any live enemy, and walks
// towards monsters out of view without waiting. While the zone's chief is due within 30 seconds
// its return is counted down in the middle of the screen.
class LieKunSceneLogic : public CrossServerMemberLogic {
 public:
  static constexpr std::string_view kBossFlushKey = "liekun_fb_boss_flush";
  // Only monsters this near are walked to.
  static constexpr double kMonsterSearchTiles = 20;

  LieKunSceneLogic();
  ~LieKunSceneLogic() override;

  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  bool GuaiJiMonsterUpdate(double now, double elapsed) override;
  std::optional<TilePos> GetGuiJiMonsterPos() const override;

  // After each scene push, with its next appearances in server seconds; the first is the chief's.
  void SetLieKunViewTime(const std::vector<int64_t>& boss_next_flush_timestamp);
  // Shows the badge for the chief due in that many seconds, or hides it when it is further off.
  void OpenBossFlushCountDown(double remaining);
  const SceneCountDownBadge& Badge() const { return boss_flush_countdown_ui_; }
  std::optional<int> KeptMode() const { return before_act_mode_.Mode(); }

 private:
  KeptAttackMode before_act_mode_;
  SceneCountDownBadge boss_flush_countdown_ui_;
};

}  // namespace corvanth
