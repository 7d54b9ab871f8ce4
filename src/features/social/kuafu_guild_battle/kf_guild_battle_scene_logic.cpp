/*
 * Opens the two battle panels on entering a city and closes them on leaving, and adds its own
 * steps to automatic battle: each update lifts the walking pause, tries fallen items, then looks
 * for an enemy player if there is no target, and leaves the rest to CommonFbLogic.
 */
#include "features/social/kuafu_guild_battle/kf_guild_battle_scene_logic.h"

#include "features/social/kuafu_guild_battle/kuafu_guild_battle_ctrl.h"
#include "ui/windows/view_manager.h"
#include "world/actors/character.h"
#include "world/actors/main_role.h"
#include "world/logic/auto_battle.h"
#include "world/logic/logic_consts.h"
#include "world/scene/hud_link.h"
#include "world/scene/scene.h"
#include "world/scene/target_selection.h"

namespace corvanth {
namespace {

// Walks towards what is out of view start at once, without the usual pause between them.
constexpr double kWalkAtOnce = 3;

}  // namespace

void KfGuildBattleSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  ViewManager::Instance().CloseAllView();
  if (KuafuGuildBattleCtrl* ctrl = KuafuGuildBattleCtrl::TryInstance()) {
    // Opened only after CloseAllView, which would shut them again.
    ctrl->OpenScenePanle();
    ctrl->OpenRankPanle();
  }
}

void KfGuildBattleSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  if (KuafuGuildBattleCtrl* ctrl = KuafuGuildBattleCtrl::TryInstance()) {
    ctrl->CloseScenePanle();
    ctrl->CloseRankPanle();
  }
}

bool KfGuildBattleSceneLogic::GuaiJiMonsterUpdate(double now, double elapsed) {
  Battle().SetNextWalkTime(now - kWalkAtOnce);
  // A pick-up takes the whole update; targets wait for the next one.
  if (RolePickUpFallItem()) return true;
  Scene& scene = Scene::Instance();
  if (HudLink::GetTargetObj() == nullptr && scene.HasMainRole()) {
    // The helper takes a squared distance. Making one factor double keeps the product out of int
    // arithmetic.
    const double squared =
        double{COMMON_CONSTS::SELECT_OBJ_DISTANCE} * COMMON_CONSTS::SELECT_OBJ_DISTANCE;
    SceneObj* near = SelectObjHelper(scene.GetRoleList(), scene.GetMainRole().GetLogicPos(),
                                     squared, SelectType::Enemy)
                         .object;
    if (near != nullptr) HudLink::SetTargetObj(near);
  }
  return CommonFbLogic::GuaiJiMonsterUpdate(now, elapsed);
}

// Players are kept as well as monsters.
bool KfGuildBattleSceneLogic::IsGuiJiMonsterEnemy(const SceneObj& object) const {
  // An object that is no Character gives null here and skips the death test; IsEnemy alone
  // decides.
  const auto* character = dynamic_cast<const Character*>(&object);
  if (character != nullptr && character->IsRealDead()) return false;
  return static_cast<bool>(Scene::Instance().IsEnemy(object));
}

}  // namespace corvanth
