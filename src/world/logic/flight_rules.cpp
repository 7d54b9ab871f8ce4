// The part of BaseSceneLogic that says where the main role may go, and whether it may fly there.

#include "base/maths.h"
#include "framework/tables/config_manager.h"
#include "framework/time_ctrl.h"
#include "player/vip/vip_data.h"
#include "protocol/game_enum.h"
#include "world/actors/main_role.h"
#include "world/logic/base_scene_logic.h"
#include "world/logic/known_scenes.h"
#include "world/logic/logic_consts.h"
#include "world/logic/logic_seams.h"
#include "world/scene/scene.h"
#include "world/scene/scene_constants.h"
#include "world/scene/scene_kinds.h"

namespace corvanth {
namespace {

constexpr int kNeutralSceneOpenDay = 3;
constexpr int kFreeFlightLevel = 400;

constexpr std::string_view kAlwaysDirect[] = {CacheReason::kEscortRescue,
                                              CacheReason::kDemonDescent, CacheReason::kActivity,
                                              CacheReason::kEventScene};
constexpr std::string_view kNeverDirect[] = {CacheReason::kBossScene, CacheReason::kTreasureDig};

bool IsHeldByFight(const MainRole& role) {
  if (Scene::Instance().IsSafeScene()) return false;
  return role.IsFightStateByRole() ||
         (role.IsFightState() && role.GetVo().attack_mode != GameEnum::ATTACK_MODE_PEACE);
}

}  // namespace

bool BaseSceneLogic::IsCanEnterScene(int scene_id, bool) const {
  return scene_id != COMMON_CONSTS::NEUTRAL_SCENE_ID ||
         TimeCtrl::GetCurOpenServerDay() >= kNeutralSceneOpenDay;
}

bool BaseSceneLogic::GetIsCanFly() {
  const Scene& scene = Scene::Instance();
  const MainRole& role = scene.GetMainRole();
  if (role.GetVo().level < COMMON_CONSTS::FLY_CROSS_MAP_ROLE_LEVEL) return false;
  if (role.IsEscorting() || role.GetVo().jinghua_husong_status > 0) return false;
  if (IsHeldByFight(role) || role.GetIsFlying()) return false;
  return scene.GetSceneType() == SceneType::Common && scene.GetSceneId() != KnownScene::kNoFlight &&
         scene.GetSceneId() != KnownScene::kNoDeparture;
}

bool BaseSceneLogic::GetIsInForbidFlyScene(std::optional<int> scene_id) {
  const int here = Scene::Instance().GetSceneId();
  if (Scene::Instance().GetSceneType() != SceneType::Common || here == KnownScene::kNoFlight) {
    return true;
  }
  if (scene_id.value_or(here) == here &&
      Contains(Table<SceneConstantsTable>()->ForbidSceneIdList, here)) {
    return true;
  }
  return KnownScene::IsBossGround(here);
}

FlightRight BaseSceneLogic::GetIsHasPowerDeirectToPos(int scene_id) {
  const LogicSeams& seams = LogicSeams::Instance();
  const bool right = seams.has_super_transmit() || RoleData::Vo().level >= kFreeFlightLevel ||
                     SceneKinds::Is(SceneKind::kWorldBoss, scene_id) ||
                     VipPower::GetHasPower(VipPowerId::scene_fly);

  Scene& scene = Scene::Instance();
  const std::string_view reason = scene.GetMoveToPosCache().cache_reason;
  if (Contains(kAlwaysDirect, reason)) return {true, right};
  if (Contains(kNeverDirect, reason)) return {false, right};
  if (reason == CacheReason::kGeneralTask) return {right && scene_id != scene.GetSceneId(), right};
  return {right, right};
}

}  // namespace corvanth
