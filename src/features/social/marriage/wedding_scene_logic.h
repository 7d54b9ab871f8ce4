#pragma once

#include "world/logic/instance_logics.h"

namespace corvanth {

class Gather;

// The wedding banquet: its panels stand while the role is in the hall, the role keeps the peace,
// and automatic battle gathers red bags, then the banquet's food, instead of fighting.
class WeddingSceneLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  bool GuaiJiMonsterUpdate(double now, double elapsed) override;
  // The banquet marks its honoured guests in pink.
  NameBoardText GetRoleNameBoardText(const RoleVo& role) const override;
  NameBoardText GetGuildNameBoardText(const RoleVo& role) const override;

  // The nearest gather of that id, by straight distance in tiles, or none.
  static Gather* NearestGather(int gather_id);

 private:
  bool is_show_ = false;
  int before_act_mode_ = 0;
};

}  // namespace corvanth
