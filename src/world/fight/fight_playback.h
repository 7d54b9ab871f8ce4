#pragma once

#include "framework/tables/config_manager.h"
#include "framework/tables/effect_config_table.h"
#include "framework/tables/monster_table.h"
#include "protocol/fight.h"

namespace corvanth {

class Character;
class FightCtrl;
class Role;
class SceneObj;
struct Attack;

// Null for an object that is not in the scene, or is no character.
Character* FindCharacter(int obj_id);

// Turns the server's casts and hits into attacks and hit-point changes of the scene's objects.
class FightPlayback {
 public:
  explicit FightPlayback(FightCtrl& ctrl) : ctrl_(ctrl) {}

  void OnObjChangeBlood(const SCObjChangeBlood& hit);
  void OnSCHpStoreChangeBlood(const SCHpStoreChangeBlood& hit) const;
  void OnPerformSkill(const SCPerformSkill& cast);
  void OnPerformAOESkill(const SCPerformAOESkill& cast);

  int GetAttackKey() const { return atk_key_; }

 private:
  void StartAreaAttack(Character& caster, const SCPerformAOESkill& cast) const;
  void PlayMonsterEffects(Character& caster, const SCPerformAOESkill& cast) const;
  void OnMainRoleHitBy(Role& attacker, int64_t real_blood) const;

  FightCtrl& ctrl_;
  int atk_key_ = 0;
  Table<MonsterSkillTable> monster_skills_;
  Table<EffectConfigTable> effects_;
};

}  // namespace corvanth
