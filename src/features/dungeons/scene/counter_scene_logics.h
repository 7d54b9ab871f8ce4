#pragma once

#include <memory>
#include <string_view>

#include "base/token.h"
#include "features/dungeons/scene/dungeon_scene_logics.h"

// The two dungeons that keep a counter of their own on the HUD, fed by messages that other
// controllers receive.

namespace corvanth {

class HudCounter;
struct SCKillGodTowerSceneInfo;

// The god-slaying tower: counts down the seconds until the next floor may be entered.
class ZhuShenTaSceneLogic : public CommonFbLogic {
 public:
  static constexpr std::string_view kCountDownKey = "zhushenta_fb_next_level";

  ZhuShenTaSceneLogic();
  ~ZhuShenTaSceneLogic() override;

  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  double GetMoveObjAllInfoFrequency() const override { return kMoveInfoEvery2; }

  // For a scene info whose next-floor time is above 0: starts the count-down to a time to come,
  // and stops it for one gone by.
  void SetZuShenTaNextEnterLevelTime(const SCKillGodTowerSceneInfo& info);
  // A count-down that runs already is not started again by a newer time.
  void OpenNextEnterLevel(double seconds);
  void UpdateSceneCountDown(double seconds);

 private:
  void HideCountDown();

  std::unique_ptr<HudCounter> next_enter_level_time_ui_;
  Token count_down_;
};

// The ghost-catching dungeon: shows the vigour that the player has earned in the run, after
// announcing its special ghost when the run has one.
class ZhongKuiFBSceneLogic : public CommonFbLogic {
 public:
  ZhongKuiFBSceneLogic();
  ~ZhongKuiFBSceneLogic() override;

  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  double GetMoveObjAllInfoFrequency() const override { return kMoveInfoEvery3; }

  // For every record of the run that arrives while the player is in it.
  void OnZhongKuiInfoHandle();
  void RefreshHuoLi(int64_t huoli);

 private:
  void CreateHuoLiTips();
  void ShowHuoLi();

  bool is_tips_fuligui_ = true;
  std::unique_ptr<HudCounter> huoli_normal_ui_;
  Token show_tips_delay_;
};

// The counters' looks, for the logics and for the tour.
struct HudCounterLook;
const HudCounterLook& NextEnterLevelLook();
const HudCounterLook& HuoLiLook();

}  // namespace corvanth
