/*
 * Switches the screen between the ordinary interface and the tower's own windows as the role
 * enters and leaves the scene. Enter opens the tower's windows and starts a delayed change of the
 * skill bar, whose timer is held in skill_bar_; Out cancels that timer and takes the windows down
 * again.
 */
#include "features/dungeons/many_tower/team_many_tower_scene_logic.h"

#include <string_view>
#include <vector>

#include "base/timers.h"
#include "features/dungeons/many_tower/many_tower_ctrl.h"
#include "features/dungeons/runtime/fu_ben_ctrl.h"
#include "features/hud/mainui_ctrl.h"
#include "player/skills/skill_data.h"
#include "player/society/society_ctrl.h"
#include "ui/windows/view_manager.h"

namespace corvanth {
namespace {

// The icon bar's names that the tower hides and shows again: the one nameless entry.
const std::vector<std::string_view> kNameless = {""};

}  // namespace

void TeamManyTowerSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  // Closing everything has to come before the two openings below, or it would close the tower's
  // own windows too.
  ViewManager::Instance().CloseAllView();
  ManyTowerCtrl& ctrl = ManyTowerCtrl::Instance();
  ctrl.FbInfoOpen();
  ctrl.FbSkillOpen();
  MainuiCtrl::OnIconbarVisible({}, true);
  skill_bar_ = GlobalTimerQuest::AddDelayTimer(
      [] {
        MainuiCtrl::OnSkillBarViewOpen();
        MainuiCtrl::OnIconbarVisible(kNameless, false);
      },
      kSkillBarDelay);
}

void TeamManyTowerSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  // Leaving 0.1 s after entering still finds the 0.3 s timer pending. Without this reset it could
  // open the skill bar after the scene was left.
  skill_bar_.Reset();
  FuBenCtrl::Instance().Data().SetTeamTowerAutoRefresh(true);
  ManyTowerCtrl& ctrl = ManyTowerCtrl::Instance();
  ctrl.FbSkillClose();
  ctrl.FbInfoClose();
  MainuiCtrl::OnIconbarVisible(kNameless, true);
  MainuiCtrl::OnSkillBarViewClose();
  SocietyCtrl::SendExitTeam();
}

void TeamManyTowerSceneLogic::RemoveAllSceneSkill() {
  const auto& skills = ManyTowerCtrl::Instance().Data().GetTowerSkillList();
  // With no skill list there is nothing to take out of the skill model.
  if (!skills) return;
  for (const ManyTowerSkill& skill : *skills) {
    SkillData::Instance().RemoveManyTowerSkillInfo(skill.skill_id);
  }
}

}  // namespace corvanth
