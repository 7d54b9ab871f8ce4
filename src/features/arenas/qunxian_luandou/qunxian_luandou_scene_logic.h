#pragma once

#include "world/logic/instance_logics.h"

namespace corvanth {

// The three-side melee's scene. Each role's side and kill streak ride on its special_param:
// roles of one side are no enemies of each other, monsters are never fought, and name boards
// show the side in its colour and a streak from five kills. The melee's panel stands while the
// player is in the scene; the attack mode is left as it is.
class QunXianLuanDouSceneLogic : public CommonActivityLogic {
 public:
  static constexpr int kShownStreak = 5;

  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;

  bool CanGetMoveObj() const override { return false; }
  double GetMoveObjAllInfoFrequency() const override { return kMoveObjSeconds; }

  Verdict IsRoleEnemy(const Role& other, const Role& self) const override;
  bool IsMonsterEnemy(const Monster&, const Role&) const override { return false; }
  bool IsGuiJiMonsterEnemy(const SceneObj& target) const override;
  SceneObj* GetGuiJiMonsterEnemy(double squared_radius) const override;

  NameBoardText GetRoleNameBoardText(const RoleVo& role) const override;

 private:
  // Without effect, since the scene never asks for moving objects.
  static constexpr double kMoveObjSeconds = 3;
};

}  // namespace corvanth
