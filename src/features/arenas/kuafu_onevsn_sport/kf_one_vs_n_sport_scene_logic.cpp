/*
 * Runs both scenes of the contest: the scene's id picks the panel to open, and special_param
 * decides who is an enemy. Enter opens one panel, closes the other and, for the fight, schedules
 * the main role's mark; Out closes both panels and takes the mark away. Automatic battle applies
 * the same enemy rule to the current target, then chooses a skill and engages.
 */
#include "features/arenas/kuafu_onevsn_sport/kf_one_vs_n_sport_scene_logic.h"

#include "base/format.h"
#include "base/timers.h"
#include "features/arenas/kuafu_onevsn_sport/kf_one_vs_n_sport_ctrl.h"
#include "framework/language.h"
#include "player/skills/skill_data.h"
#include "world/actors/main_role.h"
#include "world/actors/role.h"
#include "world/fight/fight_ctrl.h"
#include "world/logic/auto_battle.h"
#include "world/scene/hud_link.h"
#include "world/scene/scene.h"
#include "world/scene/target_selection.h"

namespace corvanth {
namespace {

// Anything that is not a role counts as 0, so it sides with a role whose own value is 0 and is an
// enemy to the rest.
int SpecialParamOf(const SceneObj& object) {
  if (!object.IsRole()) return 0;
  return static_cast<const Role&>(object).GetVo().special_param;
}

}  // namespace

void KFOneVsNSportSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CrossServerSceneLogic::Enter(old_type, new_type);
  KFOneVsNSportCtrl* ctrl = KFOneVsNSportCtrl::TryInstance();
  if (ctrl == nullptr) return;
  const Cross1vNOtherRow& other = KFOneVsNSportData::GetOtherCfg();
  const int scene_id = Scene::Instance().GetSceneId();
  if (scene_id == other.fighting_scene_id) {
    ctrl->OpenPrepareView();
    ctrl->CloseInfoView();
    // The value is read when the timer fires, not on entry, so one that arrives within the half
    // second still counts; a value of 2 gives the icon gc_2.
    mark_ = GlobalTimerQuest::AddDelayTimer(
        [] {
          Scene& scene = Scene::Instance();
          if (!scene.HasMainRole()) return;
          MainRole& role = scene.GetMainRole();
          role.SetSpecialIcon(Format("gc_%d", role.GetVo().special_param));
        },
        kMarkDelaySeconds);
  } else if (scene_id == other.waiting_scene_id) {
    ctrl->OpenInfoView();
    ctrl->ClosePrepareView();
  }
}

void KFOneVsNSportSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CrossServerSceneLogic::Out(old_type, new_type);
  // A mark still pending must not land on the role after it has left.
  mark_ = {};
  if (KFOneVsNSportCtrl* ctrl = KFOneVsNSportCtrl::TryInstance()) {
    ctrl->ClosePrepareView();
    ctrl->CloseInfoView();
  }
  Scene& scene = Scene::Instance();
  if (!scene.HasMainRole()) return;
  scene.GetMainRole().RemoveSpecialIcon();
  scene.GetMainRole().RemoveAllBuff();
}

// Whole rule: the selection routine still passes over the dead and those in safe areas.
Verdict KFOneVsNSportSceneLogic::IsEnemy(const SceneObj& object, const Role& self) const {
  if (SpecialParamOf(object) == self.GetVo().special_param) {
    return {.yes = false, .reason = Lang("Fight", "Side")};
  }
  return {.yes = true};
}

// Objects that are not characters skip the death test and go straight to the scene's verdict.
bool KFOneVsNSportSceneLogic::IsGuiJiMonsterEnemy(const SceneObj& target) const {
  const auto* character = dynamic_cast<const Character*>(&target);
  if (character != nullptr && character->IsRealDead()) return false;
  return static_cast<bool>(Scene::Instance().IsEnemy(target));
}

// Looks through roles only. The radius is squared, so a reach of 10 is passed as 100.
SceneObj* KFOneVsNSportSceneLogic::GetGuiJiMonsterEnemy(double squared_radius) const {
  Scene& scene = Scene::Instance();
  return SelectObjHelper(scene.GetRoleList(), scene.GetMainRole().GetLogicPos(), squared_radius,
                         SelectType::Enemy)
      .object;
}

// Stays in role mode: no drops, no change of mode, only the targeted enemy role.
void KFOneVsNSportSceneLogic::GuaiJiRoleUpdate(double, double) {
  Scene& scene = Scene::Instance();
  MainRole& self = scene.GetMainRole();
  if (FightCtrl::Instance().HasAtkOperate() || !self.CanDoAttack()) return;
  SceneObj* target = HudLink::GetTargetObj();
  if (target == nullptr || !target->IsRole()) return;
  if (static_cast<Role*>(target)->IsRealDead() || !IsEnemy(*target, self)) return;
  int skill_index = AutoBattle::ChooseSkill();
  if (skill_index < 0) skill_index = SkillData::Instance().GetDefaultSkillIndex();
  // With neither a chosen nor a default skill, automatic battle turns itself off instead of trying
  // again on every update.
  if (skill_index < 0) return SetGuaiJi(GUAI_JI_TYPE::NOT);
  // A skill on cool-down ends this update; no other one is tried.
  if (SkillData::Instance().IsInSkillCD(skill_index)) return;
  Battle().Engage(*target, skill_index);
}

}  // namespace corvanth
