#pragma once

#include "base/token.h"
#include "world/logic/instance_logics.h"

namespace corvanth {

// The rules of the grounds where players fight over bosses: a live enemy of any kind stays the
// target, and unseen monsters are walked to only when near.
class BossGroundLogic : public CommonFbLogic {
 public:
  bool IsGuiJiMonsterEnemy(const SceneObj& object) const override;
  std::optional<TilePos> GetGuiJiMonsterPos() const override;
  double GetMoveObjAllInfoFrequency() const override;
  // These grounds show no end count-down.
  void OpenFbSceneCd() override {}
};

class WorldBossSceneLogic : public BossGroundLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  bool GuaiJiMonsterUpdate(double now, double elapsed) override;
};

class DabaoBossSceneLogic : public BossGroundLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
};

class VipBossSceneLogic : public BossGroundLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
};

// A boss of one's own: battle starts by itself, and leaving without the kill shows the loss.
class PersonalBossSceneLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  void OpenFbSceneCd() override {}
  double GetMoveObjAllInfoFrequency() const override { return 3; }
};

// Registers the logics of the boss grounds for as long as the scope lasts.
void RegisterBossSceneLogics(Scope& scope);

}  // namespace corvanth
