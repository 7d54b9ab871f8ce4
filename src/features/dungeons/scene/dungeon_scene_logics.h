#pragma once

#include "world/logic/instance_logics.h"

// The logics of the single-player dungeons and of the few instances that follow their pattern.
// Each adds to its base only what its kind of dungeon needs: the panels it opens on entering and
// closes on leaving, what follows the player out, where the HUD's dungeon count-down ends, how
// often it asks where moving objects are, and who counts as an enemy.

namespace corvanth {

// Seconds between two requests for the positions of every moving object.
inline constexpr double kMoveInfoEvery2 = 2;
inline constexpr double kMoveInfoEvery3 = 3;
inline constexpr double kMoveInfoEvery5 = 5;

// A dungeon in which another player is never fought, and whose automatic battle keeps any
// target that is not a role. `kWithReason` tells the player why a role may not be attacked.
template <bool kWithReason>
class PeacefulFbLogic : public CommonFbLogic {
 public:
  Verdict IsRoleEnemy(const Role&, const Role&) const override {
    return FbRules::NoRoleIsEnemy(kWithReason);
  }
  bool IsGuiJiMonsterEnemy(const SceneObj& target) const override {
    return FbRules::KeepsAnyTargetButARole(target);
  }
  double GetMoveObjAllInfoFrequency() const override { return kMoveInfoEvery5; }
};

// A dungeon whose count-down on the HUD icon is not the dungeon's own.
class NoCountDownFbLogic : public CommonFbLogic {
 public:
  void OpenFbSceneCd() override {}
};

// ---- The daily dungeons ----

class DailyCoinFbSceneLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
};

class DailyDaojuFbSceneLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
};

class DailyEquipFbSceneLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  double GetMoveObjAllInfoFrequency() const override { return kMoveInfoEvery3; }
};

class DailyExpFbSceneLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  double GetMoveObjAllInfoFrequency() const override { return kMoveInfoEvery3; }
};

class DailyFuliFbSceneLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  double GetMoveObjAllInfoFrequency() const override { return kMoveInfoEvery3; }
};

class DailyPeteqFbSceneLogic : public DailyEquipFbSceneLogic {};

class DailyStoryFbSceneLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  double GetMoveObjAllInfoFrequency() const override { return kMoveInfoEvery3; }
};

class DungeonQualitySceneLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  double GetMoveObjAllInfoFrequency() const override { return kMoveInfoEvery3; }
};

class ExpFbSceneLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Update(double now, double elapsed) override;
  void Out(SceneType old_type, SceneType new_type) override;
  double GetMoveObjAllInfoFrequency() const override { return kMoveInfoEvery3; }
};

class DaBaoFbSceneLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Update(double now, double elapsed) override;
  void Out(SceneType old_type, SceneType new_type) override;
  bool IsGuiJiMonsterEnemy(const SceneObj& target) const override {
    return FbRules::KeepsAnyTargetButARole(target);
  }
  double GetMoveObjAllInfoFrequency() const override { return kMoveInfoEvery5; }
};

// ---- Bounty, demons and the fight mount ----

class FuBenBountyLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
};
class FuBenBountyDevilLogic : public FuBenBountyLogic {};
class FuBenBountyFairyLogic : public FuBenBountyLogic {};
class FuBenBountyGaintLogic : public FuBenBountyLogic {};
class FuBenBountyKunLunLogic : public FuBenBountyLogic {};

class FuBenDemonsLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
};

class FuBenFightMountLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
};

// ---- The hall's dungeons ----

class FuBenPanelCopperSceneLogic : public NoCountDownFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  double GetMoveObjAllInfoFrequency() const override { return kMoveInfoEvery3; }
};

class FuBenPanelPetLogic : public NoCountDownFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  double GetMoveObjAllInfoFrequency() const override { return kMoveInfoEvery3; }
};

// The sky tower.
class FbWelkinSceneLogic : public PeacefulFbLogic<true> {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  void OpenFbSceneCd() override {}
};

class ZhuShenTaSceneLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  double GetMoveObjAllInfoFrequency() const override { return kMoveInfoEvery2; }
};

// ---- Instances of other features that follow the pattern ----

class GaoZhanFbLogic : public PeacefulFbLogic<true> {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
};

class FbShituSceneLogic : public PeacefulFbLogic<true> {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
};

class WushuangFbLogic : public PeacefulFbLogic<true> {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
};

// A timed daily activity: its stop time shows on the HUD, and its task follow is refilled while
// it stands by.
class SuoYaoTaSceneLogic : public PeacefulFbLogic<false> {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Update(double now, double elapsed) override;
  void Out(SceneType old_type, SceneType new_type) override;
  void OpenFbSceneCd() override;
};

class InfiniteHellSceneLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
};

class JiuSheDaoSceneLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  void OpenFbSceneCd() override;
};

class PaoKuSceneLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
};

class WujinjitanFbSceneLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  double GetMoveObjAllInfoFrequency() const override { return kMoveInfoEvery3; }
  // Offers the experience imp when the role wears none: the first unexpired paid one in the bag,
  // or failing any paid one at all, the first unexpired free one.
  static void OfferExpImp();
};

class YuanGuXianDianFBSceneLogic : public NoCountDownFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  double GetMoveObjAllInfoFrequency() const override { return kMoveInfoEvery3; }
};

// ---- The class-change instances, which are not dungeons and never poll ----

class TransferFubenSceneLogic : public BaseFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
};

class TransferProfTaskSceneLogic : public BaseFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
};

// ---- Kept for scene types that have none yet ----

class ClimbTowerFbSceneLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  double GetMoveObjAllInfoFrequency() const override { return kMoveInfoEvery3; }
};

class DungeonTowerSceneLogic : public CommonFbLogic {
 public:
  bool IsGuiJiMonsterEnemy(const SceneObj& target) const override {
    return FbRules::KeepsAnyTargetButARole(target);
  }
  bool IsNeedToOrigin() const override { return true; }
  double GetMoveObjAllInfoFrequency() const override { return kMoveInfoEvery2; }
};

// Registers every logic above with the scene-type factory, for as long as the scope lives.
void RegisterDungeonSceneLogics(Scope& scope);

}  // namespace corvanth
