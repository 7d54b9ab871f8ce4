/*
 * Runs the arrival in and departure from the fishing scene: entering clears open windows, requests
 * the ranking and sets the exit time, and leaving closes the rank view.
 */
#include "features/arenas/kuafu_fishing/kf_fishing_scene_logic.h"

#include "features/arenas/kuafu_fishing/fishing_ctrl.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "player/activity/activity_data.h"
#include "protocol/activity_type.h"
#include "ui/windows/view_manager.h"

namespace corvanth {

void KfFishingSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  ViewManager::Instance().CloseAllView();
  FishingCtrl::SendFishingOperaReq(FISHING_OPERA_REQ_TYPE_RANK_INFO);
  const std::optional<ActivityStatus> status =
      ActivityData::Instance().GetActivityStatuByType(ACTIVITY_TYPE::kf_FISHING);
  // FishingView counts down to this same next_time; without a status or a time, no exit time is
  // set here.
  if (status && status->next_time) dungeon::SetOutFbTime(*status->next_time);
}

void KfFishingSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  // A null controller, possible here, just skips the close.
  if (FishingCtrl* fishing = FishingCtrl::TryInstance()) fishing->CloseRankView();
}

}  // namespace corvanth
