/*
 * Ties the tower's scene to its HUD and settles who may be fought there. Enter and Out raise and
 * remove the follow panel and the count-down together, reaching the panel through the controller,
 * and Update drives the idle wandering. Automatic battle looks for roles before monsters, and its
 * role mode is turned into the monster mode so that one search serves both.
 */
#include "features/arenas/kuafu_honorhalls/kf_honorhalls_scene_logic.h"

#include "features/arenas/kuafu_honorhalls/kuafu_honorhall_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"
#include "player/role/role_data.h"
#include "protocol/activity_type.h"
#include "protocol/role_vo.h"
#include "ui/notices/ui_instance_mgr.h"
#include "world/actors/main_role.h"
#include "world/logic/logic_consts.h"
#include "world/scene/scene.h"
#include "world/scene/target_selection.h"

namespace corvanth {

void KfHonorhallsSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CrossServerSceneLogic::Enter(old_type, new_type);
  // Moving between layers arrives as the same scene type twice. The base class still hears of it,
  // but the panel and the count-down are left standing.
  if (old_type == new_type) return;
  if (KuafuHonorhallCtrl* ctrl = KuafuHonorhallCtrl::TryInstance()) ctrl->OpenHonorhallsFollow();
  UiInstanceMgr& badges = UiInstanceMgr::Instance();
  const std::optional<ActivityStatus> status =
      ActivityData::Instance().GetActivityStatuByType(ACTIVITY_TYPE::KF_HONORHALLS);
  // next_time is a moment on the server's clock: 1000 against a server time of 940 leaves 60
  // seconds. With no status or no time the result is 0, which leads to closing the count-down
  // below.
  const double left = status && status->next_time
                          ? static_cast<double>(*status->next_time) - TimeCtrl::GetServerTime()
                          : 0;
  if (status && status->status == ACTIVITY_STATUS::OPEN && left > 0) {
    badges.ShowSceneNormalCountDown(left, SCENE_NOR_CD_TYPE::KF_h);
  } else {
    // Also reached when the end has already passed, so that no earlier count-down stays on the
    // screen.
    badges.CloseSceneNormalCountDown();
  }
}

void KfHonorhallsSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CrossServerSceneLogic::Out(old_type, new_type);
  if (old_type == new_type) return;
  if (KuafuHonorhallCtrl* ctrl = KuafuHonorhallCtrl::TryInstance()) ctrl->CloseHonorhallsFollow();
  UiInstanceMgr::Instance().CloseSceneNormalCountDown();
}

void KfHonorhallsSceneLogic::Update(double now, double elapsed) {
  CrossServerSceneLogic::Update(now, elapsed);
  wander_.Update(*this, now);
}

Verdict KfHonorhallsSceneLogic::IsRoleEnemy(const Role&, const Role&) const {
  return {.yes = true};
}

bool KfHonorhallsSceneLogic::IsGuiJiMonsterEnemy(const SceneObj& target) const {
  // Only characters can be dead, so any other object skips that test and goes straight to the
  // scene's verdict.
  const auto* character = dynamic_cast<const Character*>(&target);
  if (character != nullptr && character->IsRealDead()) return false;
  return static_cast<bool>(Scene::Instance().IsEnemy(target));
}

// The nearest enemy role, else the nearest enemy monster.
SceneObj* KfHonorhallsSceneLogic::GetGuiJiMonsterEnemy(double) const {
  Scene& scene = Scene::Instance();
  const TilePos from = scene.GetMainRole().GetLogicPos();
  // The helper is given a squared range, so a distance of 10 would go in as 100. The range is
  // fixed here, and the radius the caller passes is not used.
  const double squared =
      double{COMMON_CONSTS::SELECT_OBJ_DISTANCE} * COMMON_CONSTS::SELECT_OBJ_DISTANCE;
  // A role within range wins even if a monster stands nearer; monsters are searched only when no
  // role is found, and the result may then be null.
  if (SceneObj* role =
          SelectObjHelper(scene.GetRoleList(), from, squared, SelectType::Enemy).object)
    return role;
  return SelectObjHelper(scene.GetMonsterList(), from, squared, SelectType::Enemy).object;
}

// Roles are fought through the monster mode's rules.
void KfHonorhallsSceneLogic::GuaiJiRoleUpdate(double, double) { SetGuaiJi(GUAI_JI_TYPE::MONSTER); }

NameBoardText KfHonorhallsSceneLogic::GetRoleNameBoardText(const RoleVo& role) const {
  const bool is_self = RoleData::Instance().GetIsMainRole(role.role_id);
  return {{is_self ? COLOR3B::WHITE : COLOR3B::RED, role.name}};
}

}  // namespace corvanth
