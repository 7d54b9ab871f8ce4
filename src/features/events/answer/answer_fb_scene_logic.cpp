/*
 * Opens the quiz's side panels on entering its ground and closes them, with the question window,
 * on leaving. The base logic runs first both ways.
 */
#include "features/events/answer/answer_fb_scene_logic.h"

#include "base/event_bus.h"
#include "features/events/answer/answer_ctrl.h"
#include "ui/notices/ui_instance_mgr.h"
#include "world/scene/world_events.h"

namespace corvanth {

AnswerFbSceneLogic::AnswerFbSceneLogic()
    : clear_all_(GlobalEventSystem::Bind(SceneEventType::CLEAR_ALL_OPERATE,
                                         [this] { bool_is_Follow = false; })) {}

void AnswerFbSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  // The controller may not exist, and then the scene still works without the panels.
  if (AnswerCtrl* quiz = AnswerCtrl::TryInstance()) {
    quiz->RankOpen();
    quiz->SkillOpen();
  }
}

void AnswerFbSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  if (AnswerCtrl* quiz = AnswerCtrl::TryInstance()) {
    quiz->Close();
    quiz->SkillClose();
  }
  // Stands outside the check because the countdown belongs to the UI manager, not to the
  // controller.
  UiInstanceMgr::Instance().CloseAnswerCountDown();
}

Verdict AnswerFbSceneLogic::IsRoleEnemy(const Role&, const Role&) const {
  return FbRules::NoRoleIsEnemy(false);
}

}  // namespace corvanth
