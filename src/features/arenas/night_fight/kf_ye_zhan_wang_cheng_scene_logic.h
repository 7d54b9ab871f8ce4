#pragma once

#include "world/logic/cross_server_logics.h"
#include "world/logic/idle_wander.h"

namespace corvanth {

// The night fight's scenes, red side against blue. The follow panel and the activity's end
// count-down stand from entering to leaving, and a move between two of its scenes keeps both.
// Inside, the role asks for the attack mode that spares its own side, and leaving gives back the
// one it came with. Names show red or blue by side; only the other side is an enemy. Automatic
// battle seeks roles first and wanders when idle.
class KfYeZhanWangChengSceneLogic : public CrossServerMemberLogic {
 public:
  // The second of the HUD's attack modes.
  static constexpr int kFightMode = 1;

  KfYeZhanWangChengSceneLogic();

  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  void Update(double now, double elapsed) override;

  Verdict IsRoleEnemy(const Role& other, const Role& self) const override;
  NameBoardText GetRoleNameBoardText(const RoleVo& role) const override;

  const IdleWander& Wander() const { return wander_; }
  std::optional<int> KeptMode() const { return before_act_mode_.Mode(); }

 private:
  static void OpenEndCountDown();

  IdleWander wander_;
  KeptAttackMode before_act_mode_;
};

}  // namespace corvanth
