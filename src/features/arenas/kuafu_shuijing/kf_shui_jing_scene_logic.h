#pragma once

#include "world/logic/cross_server_logics.h"
#include "world/logic/instance_logics.h"

namespace corvanth {

// The cross crystal gathering's layers, where everyone fights everyone. The follow panel stands
// from entering the first layer to leaving the last, and a move between layers keeps it. Names
// show as they are, the player's own white and all others red.
class KfShuiJingSceneLogic : public CrossServerMemberLogic {
 public:
  KfShuiJingSceneLogic();

  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;

  NameBoardText GetRoleNameBoardText(const RoleVo& role) const override;
  NameBoardText GetGuildNameBoardText(const RoleVo&) const override { return {}; }
};

// The home server's crystal gathering: a dungeon with the task-follow panel.
class ShuiJingSceneLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
};

}  // namespace corvanth
