/*
 * Runs the base cross-server step first, both on entering and on leaving, and only then opens or
 * closes the dungeon's task follow; leaving also runs the dungeon's leave and closes the reward
 * action.
 */
#include "features/arenas/kuafu_allday_map/kf_all_day_map_scene_logic.h"

#include "features/dungeons/runtime/fu_ben_ctrl.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/windows/view_manager.h"

namespace corvanth {

void KfAllDayMapSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CrossServerSceneLogic::Enter(old_type, new_type);
  FuBenCtrl::Instance().OpenTaskFollow();
  ViewManager::Instance().CloseAllView();
}

void KfAllDayMapSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CrossServerSceneLogic::Out(old_type, new_type);
  CommonFbLogic::LeaveDungeon(new_type);
  UiInstanceMgr::Instance().CloseRewardAction();
  FuBenCtrl::Instance().CloseTaskFollow();
}

}  // namespace corvanth
