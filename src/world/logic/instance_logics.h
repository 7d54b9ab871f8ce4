#pragma once

#include <string>

#include "world/logic/base_scene_logic.h"

// The bases of the logics of scenes outside the open world.

namespace corvanth {

// Any such scene: it has its own icons on the HUD, and automatic battle ends with it.
class BaseFbLogic : public BaseSceneLogic {
 public:
  void OnCreate() override;
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;

 private:
  std::string rules_shown_;  // The how-to-play text that entering opened, until leaving.
};

// A dungeon: it has a time limit and sets the attack mode.
class CommonFbLogic : public BaseFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  bool CanGetMoveObj() const override { return true; }

  // Shows the time that is left on the icon that leaves.
  virtual void OpenFbSceneCd();
  static bool IsGuildAttackMode(SceneType type);
  // What leaving any dungeon does after the common leave: it is told, and peace is forced.
  static void LeaveDungeon(SceneType new_type);
};

// Rules that several dungeons share, for their overrides to call.
namespace FbRules {
// Where all players stand on one side: no role is an enemy, whatever the attack mode. Shadows
// are decided before this is asked.
Verdict NoRoleIsEnemy(bool with_reason);
// Automatic battle keeps whatever the HUD targets, dead or friendly, unless it is a role: only
// nothing or a role makes it choose again.
bool KeepsAnyTargetButARole(const SceneObj& target);
}  // namespace FbRules

// The scene of a timed activity.
class CommonActivityLogic : public BaseFbLogic {
 public:
  static void OpenActivitySceneCd(int activity_type);
};

// The same on a cross server, where the windows of the home server make no sense.
class CrossServerSceneLogic : public CommonActivityLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
};

}  // namespace corvanth
