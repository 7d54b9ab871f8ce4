/*
 * Sets the melee scene's own rules: who is an enemy, which target is picked and what a name board
 * says. Sides and streaks are unpacked from each role's special_param, so these rules follow
 * whatever the controller last wrote there. Entering the scene opens and fills the controller's
 * panel, and leaving closes it.
 */
#include "features/arenas/qunxian_luandou/qunxian_luandou_scene_logic.h"

#include "features/arenas/qunxian_luandou/qunxian_luandou_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "protocol/activity_type.h"
#include "protocol/role_vo.h"
#include "ui/windows/base_view.h"
#include "world/actors/main_role.h"
#include "world/actors/role.h"
#include "world/logic/logic_consts.h"
#include "world/logic/logic_seams.h"
#include "world/scene/scene.h"
#include "world/scene/target_selection.h"

namespace corvanth {
namespace {

using Data = QunXianLuanDouData;

int MainRoleSide() {
  const Scene& scene = Scene::Instance();
  // With no main role yet, the viewer counts as side 0, the same side a missing value unpacks to.
  if (!scene.HasMainRole()) return 0;
  return Data::GetSpecialToSide(scene.GetMainRole().GetVo().special_param);
}

std::string SideName(int side) {
  const std::vector<std::string> names = LangList("Activity", "QunXianLuanDouSideName");
  // A side with no name in the language list gives an empty string instead of reading outside the
  // list.
  if (side < 0 || side >= std::ssize(names)) return {};
  return names[static_cast<size_t>(side)];
}

}  // namespace

void QunXianLuanDouSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonActivityLogic::Enter(old_type, new_type);
  OpenActivitySceneCd(ACTIVITY_TYPE::QUNXIANLUANDOU);
  BaseView::CloseAllView();
  LogicSeams::Instance().all_down_mount();
  // The controller may be absent; the scene is then entered without the panel.
  if (QunXianLuanDouCtrl* ctrl = QunXianLuanDouCtrl::TryInstance()) {
    ctrl->OpenFollow();
    ctrl->UpdataLuanDouFollow();
  }
}

void QunXianLuanDouSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonActivityLogic::Out(old_type, new_type);
  if (QunXianLuanDouCtrl* ctrl = QunXianLuanDouCtrl::TryInstance()) ctrl->CloseFollow();
}

Verdict QunXianLuanDouSceneLogic::IsRoleEnemy(const Role& other, const Role& self) const {
  const int other_side = Data::GetSpecialToSide(other.GetVo().special_param);
  const int own_side = Data::GetSpecialToSide(self.GetVo().special_param);
  // Only sides are compared, never streaks: 1000003 and 1000007 are both side 1 and so not
  // enemies, while 2000003 is an enemy of both. A refusal carries the text that explains it.
  if (other_side != own_side) return {.yes = true};
  return {.yes = false, .reason = Lang("Fight", "Side")};
}

// Only a live role of another side is kept.
bool QunXianLuanDouSceneLogic::IsGuiJiMonsterEnemy(const SceneObj& target) const {
  const auto* role = dynamic_cast<const Role*>(&target);
  // The cast gives null for whatever is not a role, so monsters are refused before the scene is
  // asked.
  if (role == nullptr || role->IsRealDead()) return false;
  return static_cast<bool>(Scene::Instance().IsEnemy(target));
}

// The nearest enemy role; monsters are never chosen.
SceneObj* QunXianLuanDouSceneLogic::GetGuiJiMonsterEnemy(double) const {
  const Scene& scene = Scene::Instance();
  if (!scene.HasMainRole()) return nullptr;
  // The range is handed over squared, and multiplied as double so that it cannot overflow an int.
  // The caller's own distance is ignored.
  const double squared =
      double{COMMON_CONSTS::SELECT_OBJ_DISTANCE} * COMMON_CONSTS::SELECT_OBJ_DISTANCE;
  return SelectObjHelper(scene.GetRoleList(), scene.GetMainRole().GetLogicPos(), squared,
                         SelectType::Enemy)
      .object;
}

NameBoardText QunXianLuanDouSceneLogic::GetRoleNameBoardText(const RoleVo& role) const {
  const int side = Data::GetSpecialToSide(role.special_param);
  const int streak = Data::GetSpecialToKill(role.special_param);
  NameBoardText board;
  // The colour table is read one entry further on than the side's number: side 0 takes entry 1.
  board.push_back({CAMP_COLOR3B[side + 1], SideName(side) + std::string(COMMON_CONSTS::POINT)});
  // The colour depends on the viewer as well as the role, which is why the controller redraws
  // every board when the player's side changes.
  board.push_back({side == MainRoleSide() ? COLOR3B::WHITE : COLOR3B::RED, role.name});
  // A streak below kShownStreak adds no piece, leaving the board with just side and name.
  if (streak >= kShownStreak) {
    board.push_back({COLOR3B::YELLOW, Lang("Dungeon", "KillCount", streak)});
  }
  return board;
}

}  // namespace corvanth
