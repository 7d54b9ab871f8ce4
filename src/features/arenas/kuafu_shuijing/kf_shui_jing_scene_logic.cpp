/*
 * Sets up and takes down the interface around the two crystal gathering scenes. Each override runs
 * its base class first and then does its own panel work. The cross-server logic reaches the follow
 * panel through KuafuShuiJingCtrl and passes on the activity's next time, while the home logic
 * uses the shared task-follow panel.
 */
#include "features/arenas/kuafu_shuijing/kf_shui_jing_scene_logic.h"

#include "features/arenas/kuafu_shuijing/kuafu_shuijing_ctrl.h"
#include "features/dungeons/hall/fu_ben_panel_ctrl.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "framework/constants/colors.h"
#include "player/activity/activity_data.h"
#include "player/role/role_data.h"
#include "protocol/activity_type.h"
#include "protocol/role_vo.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/windows/view_manager.h"

namespace corvanth {

KfShuiJingSceneLogic::KfShuiJingSceneLogic() : CrossServerMemberLogic(SceneType::Kf_shuijing) {}

void KfShuiJingSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CrossServerMemberLogic::Enter(old_type, new_type);
  // A move between layers comes with equal types; stopping here leaves the panel and the time as
  // the first entry set them.
  if (old_type == new_type) return;
  if (KuafuShuiJingCtrl* ctrl = KuafuShuiJingCtrl::TryInstance()) ctrl->OpeneShuijingFollow();
  const std::optional<ActivityStatus> status =
      ActivityData::Instance().GetActivityStatuByType(ACTIVITY_TYPE::KF_SHUIJING);
  // The time is passed on only if the activity has a status and that status holds a next time.
  if (status && status->next_time) dungeon::SetOutFbTime(*status->next_time);
}

void KfShuiJingSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CrossServerMemberLogic::Out(old_type, new_type);
  if (old_type == new_type) return;
  // TryInstance lets the rest of the clean-up run even if one of the two controllers does not
  // exist.
  if (KuafuShuiJingCtrl* ctrl = KuafuShuiJingCtrl::TryInstance()) ctrl->CloseShuijingFollow();
  UiInstanceMgr::Instance().CloseSceneNormalCountDown();
  if (FuBenPanelCtrl* panel = FuBenPanelCtrl::TryInstance()) panel->CloseCountDowmView();
}

NameBoardText KfShuiJingSceneLogic::GetRoleNameBoardText(const RoleVo& role) const {
  const bool is_self = RoleData::Instance().GetIsMainRole(role.role_id);
  return {{is_self ? COLOR3B::WHITE : COLOR3B::RED, role.name}};
}

void ShuiJingSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  // Views left open are closed before the task-follow panel is opened, so the order matters if
  // that panel counts among them.
  ViewManager::Instance().CloseAllView();
  dungeon::OpenTaskFollow();
  dungeon::UpdataTaskFollow();
}

void ShuiJingSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  dungeon::CloseTaskFollow();
}

}  // namespace corvanth
