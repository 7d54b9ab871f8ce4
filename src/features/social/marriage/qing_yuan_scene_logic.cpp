#include "features/social/marriage/qing_yuan_scene_logic.h"

#include "features/social/marriage/marry_ctrl.h"
#include "features/social/marriage/marry_games.h"
#include "features/social/marriage/marry_view.h"
#include "ui/windows/view_manager.h"
#include "world/logic/logic_seams.h"

namespace corvanth {

void QingYuanSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  MarryCtrl::Instance().Games().OpenFbTaskView();
  LogicSeams::Instance().all_down_mount();
  ViewManager::Instance().CloseAllView();
}

void QingYuanSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  MarryCtrl& marry = MarryCtrl::Instance();
  marry.Games().CloseFbTaskView();
  // The record is only ever replaced by the next one; kept past leaving, the next run's task panel
  // would show the last run's kills and word picture until its first word came. Leaving forgets
  // it, so a new run starts from an empty record, as the first one did.
  marry.Games().Fb().scene.Clear();
  if (marry.Games().Fb().ReopensTabOnLeaving()) marry.Open(MARRY_TAB_TYPE::FB);
}

}  // namespace corvanth
