#pragma once

#include <memory>

#include "framework/base_controller.h"
#include "world/logic/instance_logics.h"

namespace corvanth {

class FunnyFarmInfoView;

// The cross-server funny farm's in-scene info panel. The hop controller makes it; the scene's
// logic opens the panel on entering and closes it on leaving.
class FunnyFarmCtrl : public BaseController, public Singleton<FunnyFarmCtrl> {
 public:
  FunnyFarmCtrl();
  ~FunnyFarmCtrl() override;

  void OpenInfoView();
  void CloseInfoView();
  FunnyFarmInfoView& InfoView() { return *info_view_; }

 private:
  std::unique_ptr<FunnyFarmInfoView> info_view_;
};

// The funny farm, where every other player is fair game: each role is an enemy whatever the attack
// mode, and automatic battle keeps a target only while it is a live enemy role.
class Kf_FunnyFarmSceneLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  Verdict IsRoleEnemy(const Role& other, const Role& self) const override;
  bool IsGuiJiMonsterEnemy(const SceneObj& target) const override;
};

}  // namespace corvanth
