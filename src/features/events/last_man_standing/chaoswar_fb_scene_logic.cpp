/*
 * Applies the battle's own rules while the role is in its scene. Enter opens the panels, dismounts
 * the role and switches the attack mode; Out closes the panels and gives the former mode back, so
 * the two have to be paired. In between, Update drives the idle wandering, and the remaining
 * methods choose automatic battle's target and the text on the name boards.
 */
#include "features/events/last_man_standing/chaoswar_fb_scene_logic.h"

#include "features/dungeons/runtime/dungeon_api.h"
#include "features/events/last_man_standing/yi_zhan_dao_di_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "protocol/activity_type.h"
#include "protocol/game_enum.h"
#include "protocol/role_vo.h"
#include "ui/windows/view_manager.h"
#include "world/actors/main_role.h"
#include "world/logic/logic_consts.h"
#include "world/logic/logic_seams.h"
#include "world/scene/hud_link.h"
#include "world/scene/scene.h"
#include "world/scene/target_selection.h"

namespace corvanth {

void ChaoswarFbSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonActivityLogic::Enter(old_type, new_type);
  OpenActivitySceneCd(ACTIVITY_TYPE::CHAOSWAR);
  dungeon::OpenTaskFollow();
  dungeon::UpdataTaskFollow();
  // The controller may be absent, in which case the scene runs without the skill panel.
  if (YiZhanDaoDiCtrl* ctrl = YiZhanDaoDiCtrl::TryInstance()) ctrl->OpenSkillView();
  ViewManager::Instance().CloseAllView();
  LogicSeams::Instance().all_down_mount();
  // The mode has to be kept before it is changed on the next line; otherwise Out would restore the
  // attack-all mode instead of the one the role came with.
  before_act_mode_.Keep();
  HudLink::Instance().set_attack_mode(GameEnum::ATTACK_MODE_ALL, false);
}

void ChaoswarFbSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonActivityLogic::Out(old_type, new_type);
  dungeon::CloseTaskFollow();
  if (YiZhanDaoDiCtrl* ctrl = YiZhanDaoDiCtrl::TryInstance()) ctrl->CloseSkillView();
  before_act_mode_.Restore(false);
}

void ChaoswarFbSceneLogic::Update(double now, double elapsed) {
  CommonActivityLogic::Update(now, elapsed);
  wander_.Update(*this, now);
}

// Other fighters are sought through the monster mode's rules.
void ChaoswarFbSceneLogic::GuaiJiRoleUpdate(double, double) { SetGuaiJi(GUAI_JI_TYPE::MONSTER); }

// The nearest enemy role, else the nearest enemy monster, within the battle's own reach.
SceneObj* ChaoswarFbSceneLogic::GetGuiJiMonsterEnemy(double) const {
  Scene& scene = Scene::Instance();
  const TilePos from = scene.GetMainRole().GetLogicPos();
  // The search takes a squared radius, which replaces the caller's unnamed argument. The first
  // factor is made a double so that the product is not computed in int.
  const double squared =
      double{COMMON_CONSTS::SELECT_OBJ_YIZHANDAODI} * COMMON_CONSTS::SELECT_OBJ_YIZHANDAODI;
  // Roles come first whatever the distance: a monster beside the player is passed over while an
  // enemy role is in reach.
  if (SceneObj* role =
          SelectObjHelper(scene.GetRoleList(), from, squared, SelectType::Enemy).object)
    return role;
  return SelectObjHelper(scene.GetMonsterList(), from, squared, SelectType::Enemy).object;
}

// The player sees its own name; everyone else is masked, with a streak once it counts.
NameBoardText ChaoswarFbSceneLogic::GetRoleNameBoardText(const RoleVo& role) const {
  NameBoardText board;
  if (RoleData::Instance().GetIsMainRole(role.role_id)) {
    board.push_back({COLOR3B::WHITE, role.name});
  } else {
    board.push_back({COLOR3B::RED, Lang("Common", "MysteryMen")});
  }
  // This applies to masked fighters and to the player alike: a value of 2 adds nothing, 3 adds the
  // second piece.
  if (role.special_param2 >= kShownStreak) {
    board.push_back({COLOR3B::YELLOW, Lang("Dungeon", "Kills", role.special_param2)});
  }
  return board;
}

}  // namespace corvanth
