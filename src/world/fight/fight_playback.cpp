/*
 * Server casts and hits become attacks, hit-point changes and notices on the scene's objects. A
 * cast message raises the attack key and starts the caster's attack; the damage comes in separate
 * hit messages and reaches the target through DoHpChange. A hit starts an attack itself only where
 * StartsAttack expects no cast message to have done so, and then takes a fresh key. Hits on the
 * main role go on to the killer text and, when a role dealt them, to OnMainRoleHitBy. Objects are
 * looked up by id for each message, since any of them may have left the scene.
 */
#include "world/fight/fight_playback.h"

#include "base/maths.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/skills/skill_data.h"
#include "protocol/base_vo.h"
#include "protocol/game_enum.h"
#include "ui/notices/system_hint.h"
#include "ui/text/markup.h"
#include "world/actors/actor_services.h"
#include "world/actors/role.h"
#include "world/fight/fight_ctrl.h"
#include "world/fight/skillext_mgr.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr Color kKillerColor = Color::Rgb(0x01ab24);
constexpr Vec2 kSkillNameOffset{100, 100};

// In the free-for-all nobody may learn who struck.
bool AreNamesHidden() { return Scene::Instance().GetSceneType() == SceneType::ChaosWar; }

// The result goes into markup, so a real name is escaped; otherwise characters in it could be read
// as tags.
std::string ShownName(const SceneObj& role) {
  return AreNamesHidden() ? Lang("Common", "MysteryMen") : EscapeMarkup(role.GetName());
}

KillerText KillerTextOf(const SceneObj* deliverer) {
  if (!deliverer) return {};
  // Only roles are masked: a monster keeps its name and colour even in ChaosWar. The level stays
  // empty.
  if (!deliverer->IsRole()) return {Colored(EscapeMarkup(deliverer->GetName()), kKillerColor)};
  const Color color = AreNamesHidden() ? COLOR3B::GREEN : kKillerColor;
  const int level = static_cast<const Role*>(deliverer)->GetVo().level;
  return {Colored(ShownName(*deliverer), color),
          Colored(Format("(%s)", Lang("Common", "Ji", level)), color)};
}

// A role strikes visibly only with the skills of its profession.
bool IsAnimated(const Character& caster, int skill_id) {
  return !caster.IsRole() || SkillData::IsRoleSkill(skill_id);
}

// An area cast also animates a role's rage skill (the wheel's eighth cell), which is no role
// skill: by the role-skill rule alone the biggest cast a player has would play no strike at all.
bool IsAreaCastAnimated(const Character& caster, int skill_id) {
  return IsAnimated(caster, skill_id) || SkillData::GetSkillType(skill_id) == SKILL_TYPE::SKILL_8;
}

// The main role's attacks, and everyone's area attacks, are announced by a cast message.
bool StartsAttack(const Character& deliverer, const SCObjChangeBlood& hit) {
  // The main role's attack has already begun in OnPerformSkill or OnPerformAOESkill; starting it
  // here too would play the strike twice.
  if (hit.skill == 0 || deliverer.IsMainRole()) return false;
  // The area test needs the id that belongs to this combo stage, not the base id that the message
  // carries.
  if (ConfigManager::IsAoeSkill(SkillData::GetRealSkillId(hit.skill, hit.duan_atk))) return false;
  return IsAnimated(deliverer, hit.skill);
}

void Strike(Character& caster, const SceneObj& target, int skill_id, int duan) {
  // The caster turns before the attack begins, so that the strike starts out facing the target.
  caster.SetDirNumberByXY(target.GetLogicPos());
  caster.DoAttack({skill_id, target.GetLogicPos(), target.GetObjId(), target.GetType(), duan});
}

void AdvanceCombo(int skill_id, int duan) {
  if (!SkillData::IsDuanSkill(skill_id)) return;
  // The sum is taken in 64 bits because the stage comes from the server: adding 1 to the largest
  // int would overflow. Stage 2 makes the next one 3.
  SkillData::Instance().SetNextDuanAtk(ClampToInt(int64_t{duan} + 1));
}

void NameMainRoleSkill(const Character& caster, int skill_id, const SceneObj* target = nullptr) {
  if (!caster.IsMainRole()) return;
  SkillextMgr::SetSkillDesc(skill_id, caster.GetRealPos() + kSkillNameOffset, target);
}

}  // namespace

Character* FindCharacter(int obj_id) {
  SceneObj* object = Scene::Instance().GetObjectByObjId(obj_id);
  return object && object->IsCharacter() ? static_cast<Character*>(object) : nullptr;
}

void FightPlayback::OnObjChangeBlood(const SCObjChangeBlood& hit) {
  Character* target = FindCharacter(hit.obj_id);
  if (!target) return;
  // The dealer is looked up as a plain scene object here and as a character below. The event and
  // the killer text can name any object, but only a character can strike.
  SceneObj* source = Scene::Instance().GetObjectByObjId(hit.deliverer);
  GlobalEventSystem::Fire(FightEventType::OBJ_HIT, source, hit.obj_id, hit.fighttype);

  Character* deliverer = FindCharacter(hit.deliverer);
  // Stays 0 for a hit that starts no attack here, which includes all hits by the main role.
  int key = 0;
  if (deliverer && StartsAttack(*deliverer, hit)) {
    key = ++atk_key_;
    Strike(*deliverer, *target, hit.skill, hit.duan_atk);
  }
  target->DoHpChange({.atk_key = key,
                      .skill_id = hit.skill,
                      .real_blood = hit.real_blood,
                      .blood = hit.blood,
                      .fight_type = hit.fighttype,
                      .deliverer = deliverer,
                      .duan = hit.duan_atk});
  if (!target->IsMainRole()) return;
  // Sent for each change to the main role, whatever its sign. A dealer that is not in the scene
  // gives empty text, which replaces the previous killer's.
  GlobalEventSystem::Fire(FightEventType::KILLER_CHANGE, KillerTextOf(source));
  if (source && source->IsRole()) OnMainRoleHitBy(static_cast<Role&>(*source), hit.real_blood);
}

void FightPlayback::OnMainRoleHitBy(Role& attacker, int64_t real_blood) const {
  // Only a loss counts: -500 from a role whose is_shadow is 0 is an assault outside Field1v1,
  // while 0 or +500 is not.
  const bool is_assault = real_blood < 0 && attacker.GetVo().is_shadow != 1 &&
                          Scene::Instance().GetSceneType() != SceneType::Field1v1;
  // The event goes out before the throttle is asked, so listeners hear of each assault; only the
  // floating text below is limited.
  if (is_assault && !attacker.IsMainRole()) {
    GlobalEventSystem::Fire(FightEventType::MAIN_ROLE_BE_ATTACKED, &attacker);
  }
  if (!ctrl_.Throttles().CanBehitRemind()) return;
  ctrl_.Throttles().RecordBehitRemind();
  if (!is_assault) return;
  // A sex that the table lacks takes the male colour instead of failing.
  const Color sex_color = SEX_COLOR.Find(attacker.GetVo().sex).value_or(SEX_COLOR[GameEnum::MALE]);
  const Color color = AreNamesHidden() ? COLOR3B::GREEN : sex_color;
  SystemHint::FloatingLabel(Lang("Fight", "BeHit", color.Hex(), ShownName(attacker)));
}

void FightPlayback::OnSCHpStoreChangeBlood(const SCHpStoreChangeBlood& hit) const {
  Character* target = FindCharacter(hit.obj_id);
  if (!target) return;
  // Both values are written before DoHpChange, so that it runs with the new state in place.
  target->SetRoleVoValue("hudun_max_hp", hit.max_hp);
  target->SetRoleVoValue("hudun_hp", hit.left_hp);
  // The key is reused, not raised: this change carries the key of the latest attack.
  target->DoHpChange({.atk_key = atk_key_,
                      .blood = hit.real_hurt,
                      .fight_type = FIGHT_TYPE::HUDUN,
                      .show_in_story = true,
                      .is_store_only = true});
}

void FightPlayback::OnPerformSkill(const SCPerformSkill& cast) {
  ++atk_key_;
  // Done before the lookups, so the combo moves on even when the target has already gone and no
  // strike can play.
  AdvanceCombo(cast.skill, cast.duan_atk);
  Character* caster = FindCharacter(cast.character);
  const SceneObj* target = Scene::Instance().GetObjectByObjId(cast.target);
  if (!caster || !target) return;
  Strike(*caster, *target, cast.skill, cast.duan_atk);
  NameMainRoleSkill(*caster, cast.skill, target);
}

void FightPlayback::OnPerformAOESkill(const SCPerformAOESkill& cast) {
  ++atk_key_;
  Character* caster = FindCharacter(cast.obj_id);
  if (!caster) return;
  // Reason 0 is the cast itself and starts an attack. For other reasons a monster shows its
  // skill's effects at the cast point without striking, and a role shows nothing but the main
  // role's skill name.
  if (cast.aoe_reason == 0) {
    if (IsAreaCastAnimated(*caster, cast.skill)) StartAreaAttack(*caster, cast);
  } else if (caster->IsMonster()) {
    PlayMonsterEffects(*caster, cast);
  }
  const SceneObj* first = cast.target_objid_list.empty()
                              ? nullptr
                              : Scene::Instance().GetObjectByObjId(cast.target_objid_list.front());
  NameMainRoleSkill(*caster, cast.skill, first);
}

void FightPlayback::StartAreaAttack(Character& caster, const SCPerformAOESkill& cast) const {
  // Area casts of other characters arrive here too, and they must not move the player's own combo.
  if (caster.IsMainRole()) AdvanceCombo(cast.skill, cast.duan_atk);
  Attack attack{.skill_id = cast.skill, .target = {cast.pos_x, cast.pos_y}, .duan = cast.duan_atk};
  caster.SetDirNumberByXY(attack.target);
  // The list is tested as well as the count, because front() on an empty list is undefined. With
  // no targets the attack goes to the cast point alone.
  if (cast.target_count != 0 && !cast.target_objid_list.empty()) {
    const SceneObj* first = Scene::Instance().GetObjectByObjId(cast.target_objid_list.front());
    if (!first) return;
    // The monster skill table is asked only of a monster's cast: asked of a role's too, it would
    // hold none of the role skills, and a player's area skill would never strike its target.
    if (!caster.IsRole() && !monster_skills_->skill_list.contains(cast.skill)) return;
    attack.target_obj_id = first->GetObjId();
    attack.target_type = first->GetType();
  }
  caster.DoAttack(attack);
}

void FightPlayback::PlayMonsterEffects(Character& caster, const SCPerformAOESkill& cast) const {
  const MonsterSkillRow* skill = Find(monster_skills_->skill_list, cast.skill);
  if (!skill) return;
  for (const int effect_id : {skill->effect, skill->effect2}) {
    const EffectRow* effect = Find(effects_->effects, effect_id);
    // The two effects stand alone: a missing first one does not hold back the second.
    if (!effect) continue;
    // The invalid object id ties the effect to the cast point and to no target.
    ctrl_.CreateEffect({.effect_id = effect->effect_id,
                        .deliverer = &caster,
                        .target_obj_id = COMMON_CONSTS::INVALID_OBJID,
                        .target = {cast.pos_x, cast.pos_y}});
  }
}

}  // namespace corvanth
