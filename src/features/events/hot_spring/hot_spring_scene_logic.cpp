/*
 * Runs the bathing scene on top of the common instance logic. Enter starts the countdown, opens
 * the controller's two panels and brings the mounts down; Out closes the panels, clears the
 * pairing lists and resets the main role's record. Both look up the controllers with TryInstance,
 * so a scene change still completes when one of them is absent.
 */
#include "features/events/hot_spring/hot_spring_scene_logic.h"

#include "features/events/hot_spring/hot_spring_ctrl.h"
#include "features/growth/riding/mount_ctrl.h"
#include "player/role/role_data.h"
#include "protocol/activity_type.h"
#include "world/actors/main_role.h"
#include "world/scene/scene.h"

namespace corvanth {

void HotSpringSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  OpenActivitySceneCd();
  if (HotSpringCtrl* ctrl = HotSpringCtrl::TryInstance()) {
    ctrl->FbInfoOpen();
    ctrl->SkillViewOpen();
  }
  if (MountCtrl* mounts = MountCtrl::TryInstance()) mounts->AllDownMount();
}

void HotSpringSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  if (HotSpringCtrl* ctrl = HotSpringCtrl::TryInstance()) {
    ctrl->FbInfoClose();
    ctrl->SkillViewClose();
    ctrl->Data().ClearShuangXiuAllList();
  }
  RoleData& role = RoleData::Instance();
  // Each flag that was set redraws the role once.
  if (role.role_vo.is_in_hot_spring) role.SetMainRoleVoValue(&RoleVo::is_in_hot_spring, false);
  if (role.role_vo.is_in_snow) role.SetMainRoleVoValue(&RoleVo::is_in_snow, false);
  // These four are written straight into the record, not through SetMainRoleVoValue as the two
  // flags above are.
  role.role_vo.shuangxiu_attack_state = -1;
  role.role_vo.shuangxiu_action_type = -1;
  role.role_vo.shuangxiu_state = 0;
  role.role_vo.is_hotspring_actor = -1;
}

void HotSpringSceneLogic::OpenActivitySceneCd() {
  CommonActivityLogic::OpenActivitySceneCd(ACTIVITY_TYPE::KF_HOTSPRING);
}

Verdict HotSpringSceneLogic::IsRoleEnemy(const Role&, const Role&) const {
  return FbRules::NoRoleIsEnemy(false);
}

}  // namespace corvanth
