#pragma once

#include <memory>
#include <string_view>

#include "base/token.h"
#include "world/logic/instance_logics.h"

namespace corvanth {

class HudCounter;
struct GuildMiJingSceneInfo;

// The guild's secret realm: members defend its guard against waves together, so nobody is an
// enemy; between waves a count-down stands over the middle of the screen, and the server may send
// the member to the guard to fight there.
class GuildMiJingSceneLogic : public CommonActivityLogic {
 public:
  static constexpr std::string_view kNextWaveKey = "guild_fb_next_wave";

  GuildMiJingSceneLogic();
  ~GuildMiJingSceneLogic() override;

  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  Verdict IsRoleEnemy(const Role&, const Role&) const override;
  bool CanGetMoveObj() const override { return true; }
  double GetMoveObjAllInfoFrequency() const override { return kMoveObjEvery; }

  // A finished realm stops the count-down; a wait for the next wave starts it.
  void SetGuildViewData(const GuildMiJingSceneInfo& info);
  // A count-down that runs already is not started again.
  void OpenNextWaveCountDown(double seconds);
  void UpdateSceneCountDown(double seconds);
  static void ReqGuardPos();
  static void ReqAutoMoveToGuardPos();
  // Stops fighting and walks to the guard, where the arrival starts the battle again.
  void OnAutoMoveToGuardPos(int x, int y);

  TilePos GuardPos() const { return {guard_x_, guard_y_}; }
  bool IsCountDownShown() const;

 private:
  static constexpr double kMoveObjEvery = 3;

  void StopCountDown();

  int guard_x_ = 0;
  int guard_y_ = 0;
  std::unique_ptr<HudCounter> next_wave_countdown_ui_;
  Token count_down_;
};

// The guild's station: a peaceful place where a tap only chooses, and nothing counts down.
class GuildGuardSceneLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  Verdict IsRoleEnemy(const Role&, const Role&) const override;
  void OpenFbSceneCd() override {}
  // The HUD has made it the target already; the role neither walks to it nor fights.
  void SelectTargetObj(SceneObj&, bool) override {}

  // The station shows no guard view, beast or task panel of its own.
  void UpdateGuardViewShowState() {}
  void FlushGuildGuard() {}
  void FlushGuildXiongShou() {}
  void GetTaskView() {}
};

// The guild quiz: the ranking and the guild chat stay open, and automatic battle walks to the
// quiz's gather instead of fighting.
class GuildAnswerSceneLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  bool GuaiJiMonsterUpdate(double now, double elapsed) override;
};

// Registers the three with the scene-type factory, for as long as the scope lives.
void RegisterGuildSceneLogics(Scope& scope);

}  // namespace corvanth
