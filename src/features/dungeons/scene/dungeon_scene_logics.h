#pragma once

#include <map>

#include "base/token.h"
#include "protocol/scene_vo.h"
#include "world/logic/instance_logics.h"
#include "world/scene/target_selection.h"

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
  // Once a floor is cleared of living monsters, walks the role to the scene's first door, which
  // takes it on to the next floor. The owner of the dungeon calls it when the floor is passed.
  void SetGuaiJiDoors();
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

// The devil and giant bounty dungeons are a route of fixed fights: their automatic battle takes the
// monster of the lowest id below 20000, wherever it stands, and waits at the dungeon's rally point
// once none is left. The choice also shows the word tips of the key monsters, so the state that
// it keeps is mutable.
class FuBenBountyDevilLogic : public FuBenBountyLogic {
 public:
  void Out(SceneType old_type, SceneType new_type) override;
  SceneObj* GetGuiJiMonsterEnemy(double squared_radius) const override;

 private:
  // The id of the last word tip shown, 0 for none: 11252 and then 11253 show once each.
  mutable int show_word_img_ = 0;
};

class FuBenBountyGaintLogic : public FuBenBountyLogic {
 public:
  void Out(SceneType old_type, SceneType new_type) override;
  SceneObj* GetGuiJiMonsterEnemy(double squared_radius) const override;

 private:
  // True until the dungeon's one word tip has been shown.
  mutable bool show_word_img_ = true;
};

// The fairy dungeon fights only inside a circle of its map, and otherwise waits at its rally point.
class FuBenBountyFairyLogic : public FuBenBountyLogic {
 public:
  void Out(SceneType old_type, SceneType new_type) override;
  bool GuaiJiMonsterUpdate(double now, double elapsed) override;
  SceneObj* GetGuiJiMonsterEnemy(double squared_radius) const override;
  // The nearest enemy to `from` within the limit that stands inside the circle. One on a blocked
  // cell is taken only while nothing else has been found, and does not narrow the limit.
  Selection SelectObjHelper(ObjList<SceneObj> list, TilePos from, double limit) const;

 private:
  bool show_word_img_ = true;
};

// Keeps the word tip of its key monster up for as long as that monster is in the scene.
class FuBenBountyKunLunLogic : public FuBenBountyLogic {
 public:
  bool GuaiJiMonsterUpdate(double now, double elapsed) override;
};

class FuBenDemonsLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
};

// The lair plays itself: the automatic battle fights the monster of the highest id first, picks up
// what falls, and never waits to walk towards what is out of view.
class FuBenFightMountLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  bool GuaiJiMonsterUpdate(double now, double elapsed) override;
  SceneObj* GetGuiJiMonsterEnemy(double squared_radius) const override;
};

// ---- The hall's dungeons ----

class FuBenPanelCopperSceneLogic : public NoCountDownFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  double GetMoveObjAllInfoFrequency() const override { return kMoveInfoEvery3; }
};

// The pet dungeon's waves come to the middle of its hall: the automatic battle fights the monster
// nearest to that point, never one on a blocked cell if it can help it, and waits at the rally
// point when there is none.
class FuBenPanelPetLogic : public NoCountDownFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  double GetMoveObjAllInfoFrequency() const override { return kMoveInfoEvery3; }
  bool IsGuiJiMonsterEnemy(const SceneObj& target) const override;
  SceneObj* GetGuiJiMonsterEnemy(double squared_radius) const override;
  std::optional<TilePos> GetGuiJiMonsterPos() const override { return std::nullopt; }
  // As the fairy dungeon's search, but measured from the hall's middle, whatever `from` says, and
  // with no circle.
  Selection SelectObjHelper(ObjList<SceneObj> list, TilePos from, double limit) const;
};

// The sky tower.
class FbWelkinSceneLogic : public PeacefulFbLogic<true> {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  void OpenFbSceneCd() override {}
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

// The beast plaza: no role is fought, automatic battle keeps any target but a role, and the
// HUD counts down to the daily activity's stop.
class YaoShouPlazaSceneLogic : public PeacefulFbLogic<false> {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  void OpenFbSceneCd() override;
  double GetMoveObjAllInfoFrequency() const override { return kMoveInfoEvery3; }
};

// The guild task dungeon, whose task-follow is refilled every frame.
class BangPaiTaskFbFbSceneLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Update(double now, double elapsed) override;
  void Out(SceneType old_type, SceneType new_type) override;
  double GetMoveObjAllInfoFrequency() const override { return kMoveInfoEvery3; }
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

// The team maze: the dungeon's task panel while the team walks its layers, and the doors of the
// layer that the team stands on, each showing where it has been found to lead.
class TeamMiGongXianFuSceneLogic : public CommonFbLogic {
 public:
  TeamMiGongXianFuSceneLogic();
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  // Builds the current layer's doors from the maze record: a door is made once per index for
  // the logic's life, and later records only change what it shows.
  void UpdateSceneLogic();

 private:
  // By door index: the door's client object id. The scene owns the doors.
  std::map<int, int> door_obj_list_;
  Token record_change_;
};

// The team altar: the dungeon's task panel over a clean screen, and the boss marked with its
// attribute type as soon as the scene makes it.
class TeamYaoShouJiTanSceneLogic : public CommonFbLogic {
 public:
  TeamYaoShouJiTanSceneLogic();
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  void OnBossEnterVisible(const MonsterVo& monster);

 private:
  // Heard for the logic's whole life, not only between entering and leaving.
  Token boss_enter_handler_;
};

// The climbing tower for teams keeps the screen clear, shows its info view unless the HUD's menu
// stands in its way, and starts no leave count-down on the HUD.
class TeamClimbTowerSceneLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  void OpenFbSceneCd() override {}

 private:
  SceneType old_scene_ = SceneType::Common;
  SceneType new_scene_ = SceneType::Common;
};

// The team experience dungeon turns the automatic battle back on when it has been off a while.
class WujinjitanFbSceneLogic : public CommonFbLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override;
  void Update(double now, double elapsed) override;
  void Out(SceneType old_type, SceneType new_type) override;
  double GetMoveObjAllInfoFrequency() const override { return kMoveInfoEvery3; }
  // Offers the experience imp when the role wears none: the first unexpired paid one in the bag,
  // or failing any paid one at all, the first unexpired free one.
  static void OfferExpImp();

 private:
  // The frame time at which the automatic battle was last seen on.
  double guaji_jianche_time_ = 0;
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

// The trial of gods and demons: a dungeon's entering and leaving, nothing of its own. No ground of
// this kind ships: no window or task leads a player into one, so only a scene of that type that an
// operator adds would bring it into play.
class ShenMoZhiXiSceneLogic : public CommonFbLogic {};

// ---- Kept for scene types that have none yet ----

// The weapon dungeon adds nothing to a common dungeon. No scene type selects this logic: the
// weapon dungeon of the daily hall is played by its own.
class DungeonWeaponSceneLogic : public CommonFbLogic {};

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
