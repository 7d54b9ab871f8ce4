#pragma once

#include "features/events/daily_activity/daily_activity_data.h"
#include "features/events/daily_activity/tower_gates.h"
#include "features/events/daily_activity/zhuxie_follow.h"
#include "framework/base_controller.h"
#include "protocol/scene_type.h"

namespace corvanth {

class MainUiIcon;

// The day's scene activities: it keeps what their messages say in the daily model, and builds demon
// slaying's follow panel in its scene.
class DailyActCtrl : public BaseController, public Singleton<DailyActCtrl> {
 public:
  DailyActCtrl();

  // The scene of demon slaying builds the panel on entering and destroys it on leaving.
  void OpenZhuXieFollow() { zhuxie_follow_.Init(); }
  void UpdataZhuXieFollow() { zhuxie_follow_.FlushZhuXieFollowView(); }
  void CloseZhuXieFollow() { zhuxie_follow_.DestroyTaskView(); }

 private:
  void OnZhuxieSceneInfo(const SCZhuxieSceneInfo& message);
  // The plaza's and the tower's states go into the activity registry; the plaza's icon counts
  // down to the next change and otherwise calls for attention while a free entry is left.
  void OnPlazaState(const DailyActState& message);
  void OnTowerState(const DailyActState& message);
  void CompletePlazaCountDown();
  void ShowPlazaIcon(MainUiIcon& icon) const;
  void RegisterPlazaIcon();
  void WatchCrystalGathers();
  // The scene messages of the plaza and the tower; a new stage of the tower moves its walls.
  void WatchSceneRuns();
  void OnPlazaSceneInfo(const SCYaoShouGuangChangFBInfo& message);
  void OnTowerSceneInfo(const SCSuoYaoTaFBInfo& message);
  void OnSceneChangeComplete(SceneType old_type, SceneType new_type);

  DailyActivityData data_;
  ZhuXieFollow zhuxie_follow_;
  TowerGates tower_gates_;
  Token plaza_count_down_;
  // While the count-down runs the icon shows the time and no effect; after it, the effect.
  bool plaza_counting_ = false;
  bool plaza_effect_ = false;
};

}  // namespace corvanth
