/*
 * Sets up and clears the night fight's scene and decides who fights whom. The enemy check and the
 * name colours both rest on IsRed, so a role's colour and its treatment as friend or foe come from
 * the same list. Enter and Out mirror each other, and both stop early when the scene type does not
 * change.
 */
#include "features/arenas/night_fight/kf_ye_zhan_wang_cheng_scene_logic.h"

#include "features/arenas/night_fight/kuafu_ye_zhan_wang_cheng_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/activity/activity_data.h"
#include "protocol/activity_type.h"
#include "protocol/role_vo.h"
#include "ui/notices/ui_instance_mgr.h"
#include "world/actors/role.h"
#include "world/scene/hud_link.h"

namespace corvanth {
namespace {

// Without a controller every id counts as blue, so IsRoleEnemy then finds no enemies.
bool IsRed(int obj_id) {
  const KuafuYeZhanWangChengCtrl* ctrl = KuafuYeZhanWangChengCtrl::TryInstance();
  return ctrl != nullptr && ctrl->Data().GetIsRedByObjId(obj_id);
}

}  // namespace

KfYeZhanWangChengSceneLogic::KfYeZhanWangChengSceneLogic()
    : CrossServerMemberLogic(SceneType::YEZHANWANGCHENGFUBEN) {}

void KfYeZhanWangChengSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CrossServerMemberLogic::Enter(old_type, new_type);
  // Out stopped early for the same move, so the panel, the count-down and the kept mode are still
  // in place.
  if (old_type == new_type) return;
  if (KuafuYeZhanWangChengCtrl* ctrl = KuafuYeZhanWangChengCtrl::TryInstance()) {
    ctrl->OpenKuafuYeZhanWangChengFollow();
  }
  OpenEndCountDown();
  // Must come before the fight's mode is asked for, or the mode to give back would be lost.
  before_act_mode_.Keep();
  HudLink::Instance().set_attack_mode(kFightMode, false);
}

// The home fight's end when it is open, else the cross-server one's.
void KfYeZhanWangChengSceneLogic::OpenEndCountDown() {
  const ActivityData& activities = ActivityData::Instance();
  if (activities.GetActivityIsOpen(ACTIVITY_TYPE::YEZHANWANGCHENG)) {
    OpenActivitySceneCd(ACTIVITY_TYPE::YEZHANWANGCHENG);
  } else if (activities.GetActivityIsOpen(ACTIVITY_TYPE::KUAFUYEZHANWANGCHENG)) {
    OpenActivitySceneCd(ACTIVITY_TYPE::KUAFUYEZHANWANGCHENG);
  }
}

void KfYeZhanWangChengSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CrossServerMemberLogic::Out(old_type, new_type);
  if (old_type == new_type) return;
  before_act_mode_.Restore(false);
  UiInstanceMgr& badges = UiInstanceMgr::Instance();
  badges.CloseSceneCountDown();
  badges.CloseSceneNormalCountDown();
  if (KuafuYeZhanWangChengCtrl* ctrl = KuafuYeZhanWangChengCtrl::TryInstance()) {
    ctrl->CloseKuafuYeZhanWangChengFollow();
  }
}

void KfYeZhanWangChengSceneLogic::Update(double now, double elapsed) {
  CrossServerMemberLogic::Update(now, elapsed);
  wander_.Update(*this, now);
}

Verdict KfYeZhanWangChengSceneLogic::IsRoleEnemy(const Role& other, const Role& self) const {
  // Comparing the two sides serves both: red against blue is an enemy, while red with red or blue
  // with blue is refused with a reason.
  if (IsRed(other.GetObjId()) != IsRed(self.GetObjId())) return {.yes = true};
  return {.yes = false, .reason = Lang("Fight", "Side")};
}

NameBoardText KfYeZhanWangChengSceneLogic::GetRoleNameBoardText(const RoleVo& role) const {
  // Reads the id in the record, so that id must be current when the board is drawn.
  return {{IsRed(role.obj_id) ? COLOR3B::RED : COLOR3B::BLUE, role.name}};
}

}  // namespace corvanth
