/*
 * Gives the match scene its own rules: who is an enemy, whom automatic fighting may pick, and how
 * names and strongholds are labelled. A role's side is read from special_param, for enmity and
 * name colour alike. Stronghold names and pictures come from the controller's data, which is asked
 * for at each call.
 */
#include "features/arenas/kuafu_pvp/kf_pvp_scene_logic.h"

#include "features/arenas/kuafu_pvp/kuafu_pvp_ctrl.h"
#include "framework/language.h"
#include "protocol/scene_vo.h"
#include "world/actors/main_role.h"
#include "world/actors/role.h"
#include "world/scene/scene.h"
#include "world/scene/target_selection.h"

namespace corvanth {

void KfPVPSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CrossServerSceneLogic::Out(old_type, new_type);
  // The controller may already be gone when the scene is left, so it is tried, not assumed.
  if (KuafuPVPCtrl* ctrl = KuafuPVPCtrl::TryInstance()) {
    ctrl->CloseInfoView();
    ctrl->CloseFisishView();
  }
}

// Equal special_param means the same side; the refusal then carries a text saying why.
Verdict KfPVPSceneLogic::IsRoleEnemy(const Role& other, const Role& self) const {
  if (other.GetVo().special_param == self.GetVo().special_param) {
    return {.yes = false, .reason = Lang("Fight", "Side")};
  }
  return {.yes = true};
}

bool KfPVPSceneLogic::IsGuiJiMonsterEnemy(const SceneObj& target) const {
  // Must come before the cast below, which is valid only for a role.
  if (!target.IsRole()) return false;
  if (static_cast<const Role&>(target).IsRealDead()) return false;
  return static_cast<bool>(Scene::Instance().IsEnemy(target));
}

SceneObj* KfPVPSceneLogic::GetGuiJiMonsterEnemy(double squared_radius) const {
  Scene& scene = Scene::Instance();
  // The radius is passed on squared: a reach of 10 is given as 100.
  return SelectObjHelper(scene.GetRoleList(), scene.GetMainRole().GetLogicPos(), squared_radius,
                         SelectType::Enemy)
      .object;
}

NameBoardText KfPVPSceneLogic::GetRoleNameBoardText(const RoleVo& role) const {
  return {{.color = KuafuPVPData::SideColor(role.special_param), .text = role.name}};
}

NameBoardText KfPVPSceneLogic::GetGatherSpecialText(const GatherVo& gather) const {
  KuafuPVPCtrl* ctrl = KuafuPVPCtrl::TryInstance();
  if (ctrl == nullptr) return {};
  const KuafuPVPGatherName name = ctrl->Data().GetGatherNameByObjid(gather.obj_id);
  // An object without a name gets no board at all, not a pair of empty brackets.
  if (name.name.empty()) return {};
  return {{.color = name.color, .text = "【" + name.name + "】"}};
}

std::optional<int> KfPVPSceneLogic::GetGatherSpecialRes(const GatherVo& gather) const {
  KuafuPVPCtrl* ctrl = KuafuPVPCtrl::TryInstance();
  if (ctrl == nullptr) return {};
  return ctrl->Data().GetGatherResByObjid(gather.obj_id);
}

}  // namespace corvanth
