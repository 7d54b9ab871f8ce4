#pragma once

#include "base/token.h"
#include "world/logic/instance_logics.h"

namespace corvanth {

// The quiz ground on the cross server. No role is an enemy there. It holds the follow-the-leader
// switch of the quiz's skill panel, which goes off whenever the scene drops all pending
// operations: a tap on the ground or the map, the joystick, death.
class AnswerFbSceneLogic : public CommonFbLogic {
 public:
  AnswerFbSceneLogic();

  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  Verdict IsRoleEnemy(const Role& other, const Role& self) const override;

  bool bool_is_Follow = false;

 private:
  Token clear_all_;
};

}  // namespace corvanth
