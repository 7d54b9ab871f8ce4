#pragma once

#include "world/logic/instance_logics.h"

namespace corvanth {

// The guild war's own scene: guilds fight guilds, so a role of another guild is an enemy whatever
// the attack mode; names are white within the guild and red outside, a streak of three kills or
// more shows beside the name, and each area's marker shows its holder's name in its camp's
// colour. The info panel stands on the HUD for the stay. No scene type makes it yet.
class GuildBattleSceneLogic : public CommonActivityLogic {
 public:
  static constexpr int kShownStreak = 3;

  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  Verdict IsRoleEnemy(const Role& other, const Role& self) const override;
  NameBoardText GetRoleNameBoardText(const RoleVo& role) const override;
  NameBoardText GetGuildNameBoardText(const RoleVo& role) const override;
  NameBoardText GetGatherSpecialText(const GatherVo& gather) const override;
};

}  // namespace corvanth
