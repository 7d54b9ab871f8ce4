/*
 * Runs the siege scene's rules from entry to exit. Entering closes the open views, swaps the task
 * list for the siege panel and buttons, and sets guild attack mode; leaving closes panel and
 * buttons and restores the transform button. Enemy checks compare guild ids with the defending
 * guild in the siege model's scene record, and target selection prefers players to monsters.
 */
#include "features/social/siege/gong_cheng_scene_logic.h"

#include "engine/nodes/node.h"
#include "features/hud/hud_api.h"
#include "features/social/siege/gong_cheng_ctrl.h"
#include "protocol/activity_type.h"
#include "protocol/common_struct.h"
#include "protocol/game_enum.h"
#include "ui/windows/view_manager.h"
#include "world/actors/main_role.h"
#include "world/actors/monster.h"
#include "world/actors/role.h"
#include "world/logic/logic_consts.h"
#include "world/logic/logic_seams.h"
#include "world/scene/scene.h"
#include "world/scene/target_selection.h"

namespace corvanth {
namespace {

const GongChengData& Model() { return GongChengCtrl::Instance().Data(); }

// Before the first scene record no guild defends, so guildless roles count as defenders.
int DefendingGuild() {
  const auto& info = Model().GetGCZGlobalInfo();
  return info ? info->shoufang_camp : 0;
}

}  // namespace

// The transform button of the HUD's task-follow area, when a part there carries one.
Node* SiegeBattleSceneLogic::GetBtnTransform() {
  constexpr std::string_view kName = "btn_transform";
  Node* part = hud::FindPart([&](Node& node) { return node.FindByName(kName) != nullptr; });
  return part ? part->FindByName(kName) : nullptr;
}

void SiegeBattleSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonActivityLogic::Enter(old_type, new_type);
  OpenActivitySceneCd(ACTIVITY_TYPE::GONGCHENGZHAN);
  // Done before the siege panel opens below, so that the sweep can't take that panel with it.
  ViewManager::Instance().CloseAllView();
  LogicSeams::Instance().all_down_mount();
  // The siege panel takes the task list's place until the role leaves.
  hud::ShowTaskFollow(false);
  GongChengCtrl& ctrl = GongChengCtrl::Instance();
  ctrl.OpenGCZFollowView();
  ctrl.OpenGCZBtnRenderInMainuiChat();
  SetBtnTransformVisible(false);
  // Kept on leaving: the next scene's logic sets its own.
  hud::SendSetAttackMode(GameEnum::ATTACK_MODE_GUILD);
}

void SiegeBattleSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonActivityLogic::Out(old_type, new_type);
  GongChengCtrl& ctrl = GongChengCtrl::Instance();
  ctrl.CloseGCZFollowView();
  ctrl.CloseGCZFollowBtnRender();
  SetBtnTransformVisible(true);
}

// Hiding stores the button's current state and showing puts it back, so a button already hidden on
// entry stays hidden afterwards. Showing with nothing stored only records the present state. When
// the HUD has no such button, neither does anything.
void SiegeBattleSceneLogic::SetBtnTransformVisible(bool visible) {
  Node* button = GetBtnTransform();
  if (button == nullptr) return;
  if (!visible) {
    btn_tran_old_vis_ = button->IsVisible();
    button->SetVisible(false);
  } else if (!btn_tran_old_vis_) {
    btn_tran_old_vis_ = button->IsVisible();
  } else {
    button->SetVisible(*btn_tran_old_vis_);
  }
}

// The ids must differ and one of them must be the defenders'. With guild 7 defending, 7 and 3 are
// enemies, 3 and 4 are not, and neither are two members of 7.
Verdict SiegeBattleSceneLogic::IsRoleEnemy(const Role& other, const Role& self) const {
  const int theirs = other.GetVo().guild_id;
  const int mine = self.GetVo().guild_id;
  const int defenders = DefendingGuild();
  return {.yes = theirs != mine && (theirs == defenders || mine == defenders)};
}

// The role's side picks the list of monster ids to look through. Until a scene record has come no
// side is known, so no monster counts as an enemy.
bool SiegeBattleSceneLogic::IsMonsterEnemy(const Monster& monster, const Role& self) const {
  const auto& info = Model().GetGCZGlobalInfo();
  if (!info) return false;
  const bool defender = self.GetVo().guild_id == info->shoufang_camp;
  for (int id : GongChengData::GetEnemyIdList(defender)) {
    if (id == monster.GetMonsterId()) return true;
  }
  return false;
}

// The nearest enemy player, else the nearest enemy monster.
SceneObj* SiegeBattleSceneLogic::GetGuiJiMonsterEnemy(double) const {
  const Scene& scene = Scene::Instance();
  if (!scene.HasMainRole()) return nullptr;
  // The reach is given squared, and the radius the caller passes is not used: this fixed distance
  // decides for roles and monsters alike.
  constexpr double kReach =
      static_cast<double>(COMMON_CONSTS::SELECT_OBJ_DISTANCE) * COMMON_CONSTS::SELECT_OBJ_DISTANCE;
  const auto from = scene.GetMainRole().GetLogicPos();
  if (SceneObj* role =
          SelectObjHelper(scene.GetRoleList(), from, kReach, SelectType::Enemy).object) {
    return role;
  }
  return SelectObjHelper(scene.GetMonsterList(), from, kReach, SelectType::Enemy).object;
}

}  // namespace corvanth
