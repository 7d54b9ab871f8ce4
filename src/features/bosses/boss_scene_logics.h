#pragma once

#include "base/token.h"
#include "world/logic/instance_logics.h"

namespace corvanth {

// A ground of bosses: unseen monsters are walked to only when near, and no end count-down shows.
class BossGroundLogic : public CommonFbLogic {
 public:
  std::optional<TilePos> GetGuiJiMonsterPos() const override;
  double GetMoveObjAllInfoFrequency() const override;
  void OpenFbSceneCd() override {}
};

// A ground where players fight each other over the bosses: automatic battle takes an enemy player
// in reach before any monster, and a live enemy of any kind stays the target.
class ContestedGroundLogic : public BossGroundLogic {
 public:
  bool IsGuiJiMonsterEnemy(const SceneObj& object) const override;
  bool GuaiJiMonsterUpdate(double now, double elapsed) override;

 protected:
  // The kind's own choice of target before the usual one; false to stop there.
  virtual bool KindStep(double now, double elapsed) {
    return BossGroundLogic::GuaiJiMonsterUpdate(now, elapsed);
  }
};

class WorldBossSceneLogic : public ContestedGroundLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;

 protected:
  // Once the day's world bosses are fought, boss targets are let go.
  bool KindStep(double now, double elapsed) override;
};

class DabaoBossSceneLogic : public BossGroundLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
};

class VipBossSceneLogic : public ContestedGroundLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
};

// The ancient grounds: fought over like the world's, with the chosen boss taken first; anger drives
// a role out as in the caverns, and a switch shows the layer's elite monsters in the follow list.
// Unlike the other contested grounds, they ask once where everything is and count down to the
// dungeon's end.
class SgBossSceneLogic : public ContestedGroundLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  double GetMoveObjAllInfoFrequency() const override;
  void OpenFbSceneCd() override;

 protected:
  // With nothing targeted, the chosen boss is, when it stands within reach.
  bool KindStep(double now, double elapsed) override;
};

// The sacred grounds: the hurt shares on the layer's boss stand in for the task list, and a role
// whose time there is up is told why it was put out. The leave icon counts down to that time.
class ShengyuBossSceneLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  void Update(double now, double elapsed) override;
  bool IsGuiJiMonsterEnemy(const SceneObj& object) const override;

 private:
  double last_check_time_ = 0;
};

// A boss of one's own: battle starts by itself, and leaving without the kill shows the loss.
class PersonalBossSceneLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  void OpenFbSceneCd() override {}
  double GetMoveObjAllInfoFrequency() const override { return 3; }
};

// The guild's own boss hall, where a called boss is fought: every player there is a friend.
class GuildBossSceneLogic : public CommonFbLogic {
 public:
  Verdict IsRoleEnemy(const Role& other, const Role& self) const override;
  bool IsGuiJiMonsterEnemy(const SceneObj& object) const override;
};

// The feixian grounds show the dungeon's task follow. No such ground ships: no window or task leads
// a player into one, so only a scene of that type that an operator adds would bring it into play.
class FeixianBossSceneLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
};

// The cross-server boss grounds: fought over like the world's, but the role also walks to the
// crystals it may still gather, and lets go of bosses once the day's kills are used up.
class KfBossSceneLogic : public CrossServerSceneLogic {
 public:
  // The ordinary crystal, then the two treasure crystals; a later one that may be gathered wins.
  static constexpr int TREASURECRYTAL[] = {125, 126, 127};

  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  bool GuaiJiMonsterUpdate(double now, double elapsed) override;
  bool IsGuiJiMonsterEnemy(const SceneObj& object) const override;
  std::optional<TilePos> GetGuiJiMonsterPos() const override;

 private:
  void TargetCrystalLeftToGather();
};

// A cavern ground of bosses as a plain dungeon would play it. No scene type selects this logic:
// the caverns are played by the Dabao logic.
class CaveBossSceneLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void OpenFbSceneCd() override {}
  double GetMoveObjAllInfoFrequency() const override { return 3; }
};

// Registers the logics of the boss grounds for as long as the scope lasts.
void RegisterBossSceneLogics(Scope& scope);

}  // namespace corvanth
