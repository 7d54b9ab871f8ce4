#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "base/token.h"
#include "protocol/scene_obj_type.h"
#include "protocol/scene_type.h"

namespace corvanth {

class AutoBattle;
class Monster;
class Role;
class SceneObj;
struct GatherVo;
struct RoleVo;

enum class GUAI_JI_TYPE { NOT, MONSTER, ROLE };
enum class SelectType { All, Friend, Enemy };

// Yes, or no with perhaps a reason to show the player.
struct Verdict {
  bool yes = false;
  std::string reason = {};

  explicit operator bool() const { return yes; }
};

struct FlightRight {
  bool direct = false;  // This flight may land on its goal, and not just at the scene's door.
  bool right = false;   // The role has that right in general.
};

// One stretch of the text on a name board.
struct NameBoardEntry {
  Color color;
  std::string text;
  std::optional<int> sex = {};
};
using NameBoardText = std::vector<NameBoardEntry>;

// The rules that depend on the type of scene (docs/scene_logic.md). One object lives for one scene.
// The virtual functions are what a type of scene may change; an override of Enter, Out or Update
// calls its base first.
class BaseSceneLogic {
 public:
  BaseSceneLogic();
  BaseSceneLogic(const BaseSceneLogic&) = delete;
  virtual ~BaseSceneLogic();

  void SetSceneType(SceneType type) { scene_type_ = type; }
  SceneType GetSceneType() const { return scene_type_; }

  // ---- Life ----

  // Straight after it is made. The scene has its new table, but no map yet.
  virtual void OnCreate() {}
  virtual void Enter(SceneType old_type, SceneType new_type);
  virtual void Out(SceneType /*old_type*/, SceneType /*new_type*/) {}
  virtual void Update(double now, double elapsed);
  // Whether it asks the server where the objects out of view are, and every how many seconds.
  virtual bool CanGetMoveObj() const { return false; }
  virtual double GetMoveObjAllInfoFrequency() const { return kAskOnce; }

  // ---- Friend and foe ----

  bool IsFriend(const SceneObj& object, const Role& self) const { return !IsEnemy(object, self); }
  virtual Verdict IsEnemy(const SceneObj& object, const Role& self) const;
  // Asked of a living role outside any safe area, once both are past the newcomer levels.
  virtual Verdict IsRoleEnemy(const Role& other, const Role& self) const;
  virtual bool IsMonsterEnemy(const Monster&, const Role& /*self*/) const { return true; }
  static bool IsAttackMonster(int monster_id);
  SceneObj* SelectObj(SelectType type, const Role& self) const;
  Verdict IsCanAttackTarget(int skill_index) const;
  Verdict IsCanAttackTarget(int skill_index, const SceneObj& target) const;
  // Reacts to a chosen object.
  virtual void SelectTargetObj(SceneObj& object, bool is_auto);

  // ---- Permissions ----

  virtual bool CanMove() const { return true; }
  virtual bool CanUseHpDrug() const { return true; }
  bool IsCanEnterScene(int scene_id, bool show_tip) const;
  static bool GetIsCanFly();
  // Whether flying from here to that scene, by default within this one, is forbidden.
  static bool GetIsInForbidFlyScene(std::optional<int> scene_id = {});
  static FlightRight GetIsHasPowerDeirectToPos(int scene_id);

  // ---- Boards and looks ----

  virtual NameBoardText GetRoleNameBoardText(const RoleVo& role) const;
  virtual NameBoardText GetGuildNameBoardText(const RoleVo& role) const;
  NameBoardText GetLoverNameBoardText(const RoleVo& role) const;
  virtual NameBoardText GetGatherSpecialText(const GatherVo& gather) const;
  virtual std::optional<int> GetGatherSpecialRes(const GatherVo&) const { return {}; }
  // For an arena that stands soul boys in fixed places.
  virtual void SetSoulBoyPosition(Role&) {}
  // The HUD's dungeon icons, joined by "#".
  virtual std::string GetFbSceneShowFbIconCfgList() const;

  // ---- Automatic movement. What happens on arrival is set in the scene's MoveToPosCache. ----

  // Walks to within `range` tiles. With `is_auto` the path-finding banner shows.
  void MoveToPos(TilePos tile, int range = 0, bool is_auto = false);
  // By default to where its kind of object can be acted on.
  void MoveToObj(SceneObj& object, bool is_auto = false, std::optional<int> range = {});
  // To a tile of any scene, by flying shoe or on foot. Pass false after filling the cache.
  void FlyToPos(TilePos tile, int scene_id, SceneObjType target = SceneObjType::Unknown,
                bool clear_operations = true, bool use_fly_item = false);
  // To an NPC of the open world, to talk. The reason is a CacheReason.
  void FlyToNpc(int npc_id, std::string_view reason = {});
  void FlyToScene(int scene_id, bool refuse_if_there = false);
  // To the hunting ground of the role's level, to fight there.
  void FlyToGuaJiScene();
  void FlyToEventScene(std::optional<TilePos> destination = {});
  void FlyOutEventScene();
  // How near an object of the type the main role has to come, in tiles.
  static int GetTargetPosDistance(SceneObjType type, int skill_index = 0);
  // Carries on with a pending movement, a moment later.
  void CheckOperateCahche();
  // Acts on the cache's target: talks, attacks, gathers or picks up.
  virtual void ArriveOperate();

  // ---- Automatic battle ----

  // Before a restart that brings the same player back: a battle running now goes on at the next
  // entry, if the role is alive then.
  static void KeepBattleForRestart();
  GUAI_JI_TYPE GetGuaiJiType() const;
  bool GetIsGuaiJiing() const { return GetGuaiJiType() != GUAI_JI_TYPE::NOT; }
  virtual void SetGuaiJi(GUAI_JI_TYPE type);
  // Puts off the next step by two seconds, once for each step.
  void AddGuaJiNextTime();
  // Whether the main role is now fetching a drop.
  virtual bool RolePickUpFallItem();
  // False when it found nothing to do, so that an override may do something else.
  virtual bool GuaiJiMonsterUpdate(double now, double elapsed);
  virtual void GuaiJiRoleUpdate(double now, double elapsed);
  virtual bool IsGuiJiMonsterEnemy(const SceneObj& object) const;
  // The nearest boss, or else the nearest monster; null for none.
  virtual SceneObj* GetGuiJiMonsterEnemy(double squared_radius) const;
  // Where the nearest monster out of view is.
  virtual std::optional<TilePos> GetGuiJiMonsterPos() const;
  // Whether an idle role walks back to where the battle began.
  virtual bool IsNeedToOrigin() const { return false; }

 protected:
  static constexpr double kAskOnce = 100'000;

  AutoBattle& Battle() const;

  // For what ends with the scene.
  Scope scope_;

 private:
  struct Members;

  void ResumeBattle();

  SceneType scene_type_ = SceneType::Common;
  double next_get_move_obj_time_ = 0;
  std::unique_ptr<Members> members_;
};

}  // namespace corvanth
