#pragma once

#include <optional>

#include "world/logic/instance_logics.h"
#include "world/scene/target_selection.h"

namespace corvanth {

// The scene of the ranked guild battle. Guilds are the sides: another guild's roles are always
// enemies, the own side's home and tower never are. Automatic battle takes a nearby enemy role
// first, then the enemy's towers, and the enemy home only once no tower of theirs is left.
class GuildBattleRankedSceneLogic : public CommonFbLogic {
 public:
  static constexpr double kMoveObjInterval = 3;
  // The attack mode that the battle asks for after the guild mode.
  static constexpr int kBattleAttackMode = 2;

  void Enter(SceneType old_type, SceneType new_type) override;
  void Out(SceneType old_type, SceneType new_type) override;
  double GetMoveObjAllInfoFrequency() const override { return kMoveObjInterval; }

  NameBoardText GetGuildNameBoardText(const RoleVo& role) const override;
  Verdict IsRoleEnemy(const Role& other, const Role& self) const override;
  bool IsMonsterEnemy(const Monster& monster, const Role& self) const override;
  // The common tests, and a reason when one's own home or tower is refused.
  Verdict IsEnemy(const SceneObj& object, const Role& self) const override;

  SceneObj* GetGuiJiMonsterEnemy(double squared_radius) const override;
  void GuaiJiRoleUpdate(double now, double elapsed) override;
  std::optional<TilePos> GetGuiJiMonsterPos() const override;

  SceneObj* GetGuiJiTowerMonsterEnemy(double squared_radius) const;
  Selection SelectMonsterObjHelper(ObjList<SceneObj> list, TilePos from, double squared_range,
                                   SelectType type) const;
  // False while any moving-object record is still the enemy's tower.
  static bool CanAttackHome();

 private:
  // The home or the tower of the player's own side, once the side is known.
  static bool IsOwnBuilding(const Monster& monster);
};

}  // namespace corvanth
