#pragma once

#include "base/token.h"
#include "world/logic/instance_logics.h"

namespace corvanth {

// A team tower defence in which the scene skills take the skill wheel's place a moment after
// entering, and leaving takes the role out of its team. No scene type selects this logic; the team
// tower defence is played by ManyTowerSceneLogic.
class TeamManyTowerSceneLogic : public CommonFbLogic {
 public:
  // How long after entering the skill wheel gives way to the scene skills.
  static constexpr double kSkillBarDelay = 0.3;

  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  // Takes the tower's scene skills out of the skill model.
  static void RemoveAllSceneSkill();

 private:
  Token skill_bar_;
};

}  // namespace corvanth
