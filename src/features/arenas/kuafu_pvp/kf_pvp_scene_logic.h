#pragma once

#include "world/logic/instance_logics.h"

namespace corvanth {

// The scene of a cross three-against-three. Sides are told by the roles' special_param, which
// also colours their names; strongholds show their holder over the gather and in its picture.
// Automatic battle fights only enemy roles.
class KfPVPSceneLogic : public CrossServerSceneLogic {
 public:
  void Out(SceneType old_type, SceneType new_type) override;

  Verdict IsRoleEnemy(const Role& other, const Role& self) const override;
  bool IsGuiJiMonsterEnemy(const SceneObj& target) const override;
  SceneObj* GetGuiJiMonsterEnemy(double squared_radius) const override;

  NameBoardText GetRoleNameBoardText(const RoleVo& role) const override;
  NameBoardText GetGatherSpecialText(const GatherVo& gather) const override;
  std::optional<int> GetGatherSpecialRes(const GatherVo& gather) const override;
};

}  // namespace corvanth
